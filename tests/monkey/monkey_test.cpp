// The monkey over every window the catalogue, the menu and the second-level
// catalogues open: seeded random sequences of user actions must not crash,
// hang, let an exception escape or leave "nan" or "inf" on screen. One test
// per catalogue entry that is built (its second-level catalogue's windows
// included) and per menu item that opens a window of no catalogue entry.

#include "core/screens/window_registry.h"
#include "shell/program_windows.h"
#include "tests/monkey/monkey_application.h"
#include "tests/monkey/sequence.h"
#include "tests/monkey/sequence_watch.h"
#include "tests/support/screen_fixture.h"

#include <chrono>
#include <iostream>

namespace {

// Where a user starts for a window: a catalogue entry or a menu item.
struct Start {
    int entry = 0;
    QString menuItem;
    std::string name;
};

void PrintTo(const Start& start, std::ostream* os) { *os << start.name; }

std::vector<Start> starts()
{
    addProgramWindows();
    std::vector<Start> all;
    for (const WindowRow& row : windowRegistry()) {
        if (!windowFactory(row.name))
            continue;
        char name[80];
        if (row.catalogue > 0)
            std::snprintf(name, sizeof name, "entry%02d_%s", row.catalogue, row.name);
        else if (row.menuItem)
            std::snprintf(name, sizeof name, "menu_%s", row.menuItem);
        else
            continue;
        all.push_back({row.catalogue, row.catalogue > 0 ? QString() : QString::fromLatin1(row.menuItem), name});
    }
    return all;
}

class Monkey : public ScreenTest, public ::testing::WithParamInterface<Start> {
protected:
    static void SetUpTestSuite()
    {
        startTestApplication<MonkeyApplication>();
    }
};

TEST_P(Monkey, NoCrashHangEscapingExceptionOrNanOnScreen)
{
    const Start& start = GetParam();
    const MonkeyOptions options = MonkeyOptions::fromEnvironment();
    const std::vector<Route> routes = start.entry > 0 ? routesFromCatalogue(tempDir.path(), start.entry)
                                                      : routesFromMenu(tempDir.path(), start.menuItem);
    ASSERT_FALSE(routes.empty()) << start.name << " opens no window";

    for (const Route& route : routes) {
        if (!options.route.isEmpty() && options.route != route.name())
            continue;
        const auto began = std::chrono::steady_clock::now();
        int actions = 0, closed = 0, failures = 0;
        const std::vector<uint64_t> seeds = options.seeds();
        for (const uint64_t seed : seeds) {
            const SequenceOutcome outcome = runSequence(tempDir.path(), route, seed, boxes, options.timeout);
            actions += outcome.actions;
            closed += outcome.windowClosed ? 1 : 0;
            if (outcome.failure) {
                ++failures;
                ADD_FAILURE() << *outcome.failure;
            } else if (options.seed) {
                // A replay shows what the sequence did even when it passes.
                std::cout << sequence_watch::report(route.name().toStdString() + ", seed " + std::to_string(seed),
                                                    outcome.log);
            }
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        std::cout << "[monkey] " << route.name().toStdString() << ": " << seeds.size() << " sequences, " << actions
                  << " actions, " << closed << " ended by the window closing, " << failures << " failed, "
                  << took.count() << " s\n";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Monkey, ::testing::ValuesIn(starts()),
                         [](const ::testing::TestParamInfo<Start>& start) { return start.param.name; });

} // namespace
