// The monkey finds what it is there to find: planted faults in stand-in
// windows fail their sequences with the seed and the actions, a window that
// closes itself ends its sequence quietly, the closing question is answered
// No, the windows of a second-level catalogue, a list or a kind sub-menu,
// are found without a list, and the spreadsheet grid of a window has its
// cells edited.

#include "core/screens/diagram_window.h"
#include "core/screens/kind_sub_menu.h"
#include "core/screens/list_catalogue.h"
#include "core/screens/spreadsheet_grid.h"
#include "core/screens/window_registry.h"
#include "shell/program_windows.h"
#include "tests/monkey/monkey_application.h"
#include "tests/monkey/sanitized.h"
#include "tests/monkey/sequence.h"
#include "tests/support/screen_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <stdexcept>

#ifdef DAVUREDAV_SANITIZED
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// A stand-in window: a field, a result field and one button doing what a
// faulty or a well-behaved window does.
class StandIn : public QWidget {
public:
    StandIn(const char* name, const char* button, std::function<void(StandIn*)> onClick)
    {
        setObjectName(name);
        auto* layout = new QVBoxLayout(this);
        input = new QLineEdit(this);
        input->setObjectName("txtA");
        result = new QLineEdit(this);
        result->setObjectName("txtKekka");
        result->setReadOnly(true);
        auto* cmd = new QPushButton(QString::fromUtf8(button), this);
        cmd->setObjectName("cmdKeisan");
        for (QWidget* w : {static_cast<QWidget*>(input), static_cast<QWidget*>(result), static_cast<QWidget*>(cmd)})
            layout->addWidget(w);
        connect(cmd, &QPushButton::clicked, this, [this, onClick] { onClick(this); });
    }
    QLineEdit* input;
    QLineEdit* result;
};

// A stand-in window holding a spreadsheet grid of a text and a number column.
class GridStandIn : public QWidget {
public:
    explicit GridStandIn(const char* name)
    {
        setObjectName(name);
        auto* layout = new QVBoxLayout(this);
        auto* grid = new SpreadsheetGrid(this);
        grid->setObjectName("SS1");
        grid->setColumns({GridColumn::text("測点名", 8), GridColumn::number("Ｘ", -999999, 999999)}, 200);
        layout->addWidget(grid);
    }
};

// A second-level catalogue whose entries open the stand-ins named.
class StandInCatalogue : public ListCatalogue {
public:
    StandInCatalogue() : ListCatalogue("frmKoutenMenu", "交点計算", {"ONE", "TWO"}) {}

private:
    static QString windowOf(int n) { return n == 1 ? "frmKouten_Tyoku" : "frmEn_En"; }
    void List1_Click() override { openWindow(mainArea(this), windowOf(chosenEntry())); }
    void cmdEnd_Click() override { closeHostedWindow(this); }
    bool choosesAgain(int n) const override { return !findWindow(mainArea(this), windowOf(n)); }
};

// A kind sub-menu whose kinds open a stand-in screen and its diagram.
class StandInSubMenu : public KindSubMenu {
public:
    StandInSubMenu()
        : KindSubMenu("frmRD_CloKoutenMenu", {"ONE", "TWO", "THREE"}, {"frmRD_CloKouten", "frmRD_CloKoutenYouzu", {}})
    {
    }
};

class StandInDiagram : public DiagramWindow {
public:
    StandInDiagram() : DiagramWindow("frmRD_CloKoutenYouzu") { setSketchSize(QSize(100, 100)); }

private:
    void drawSketch(Sketch&) const override {}
};

class MonkeyFindsFaults : public ScreenTest {
protected:
    static void SetUpTestSuite()
    {
        startTestApplication<MonkeyApplication>();
        // The program's windows first, so that the stand-ins take the places
        // of whatever is built there.
        addProgramWindows();
        addWindow("frmKoutei_Hosei", [] {
            return new StandIn("frmKoutei_Hosei", "計算", [](StandIn* w) { w->result->setText("   -nan m"); });
        });
        addWindow("frmSankaku", [] {
            return new StandIn("frmSankaku", "計算", [](StandIn*) { throw std::runtime_error("planted"); });
        });
        addWindow("frmCompSlope", [] {
            return new StandIn("frmCompSlope", "終了", [](StandIn* w) { closeHostedWindow(w); });
        });
        addWindow("frmBackTrv", [] {
            return new StandIn("frmBackTrv", "終了", [](StandIn* w) { w->window()->close(); });
        });
        addWindow("frmRD_JyudanPlan", [] {
            return new StandIn("frmRD_JyudanPlan", "計算", [](StandIn*) {
                static std::atomic<unsigned> spins;
                for (;;)
                    spins.fetch_add(1, std::memory_order_relaxed);
            });
        });
        addWindow("frmK_LevelKeisan2", [] { return new GridStandIn("frmK_LevelKeisan2"); });
        addWindow("frmKoutenMenu", [] { return new StandInCatalogue; });
        addWindow("frmKouten_Tyoku", [] { return new StandIn("frmKouten_Tyoku", "計算", [](StandIn*) {}); });
        addWindow("frmEn_En", [] { return new StandIn("frmEn_En", "計算", [](StandIn*) {}); });
        addWindow<StandInSubMenu>("frmRD_CloKoutenMenu");
        addWindow("frmRD_CloKouten", [] { return new StandIn("frmRD_CloKouten", "計算", [](StandIn*) {}); });
        addWindow<StandInDiagram>("frmRD_CloKoutenYouzu");
    }

    Route only(int entry)
    {
        const std::vector<Route> routes = routesFromCatalogue(tempDir.path(), entry);
        EXPECT_EQ(routes.size(), 1u);
        return routes.empty() ? Route{} : routes.front();
    }

    // The first of the seeds 1-20 whose sequence fails on route.
    std::optional<std::string> firstFailure(const Route& route)
    {
        for (uint64_t seed = 1; seed <= 20; ++seed)
            if (auto failure = runSequence(tempDir.path(), route, seed, boxes, std::chrono::seconds(5)).failure)
                return failure;
        return std::nullopt;
    }
};

TEST_F(MonkeyFindsFaults, NanWrittenIntoAResultFieldFailsWithSeedAndActions)
{
    const auto failure = firstFailure(only(1));
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("frmKoutei_Hosei.txtKekka shows \"   -nan m\""), std::string::npos) << *failure;
    EXPECT_NE(failure->find("DAVUREDAV_MONKEY_SEED="), std::string::npos) << *failure;
    EXPECT_NE(failure->find(". click cmdKeisan"), std::string::npos) << *failure;
}

TEST_F(MonkeyFindsFaults, ExceptionEscapingAHandlerFails)
{
#ifdef DAVUREDAV_SANITIZED
    // Qt's frames that the planted exception unwinds do not free what they
    // hold: that leak is the planted fault's, not one to report.
    const __lsan::ScopedDisabler planted;
#endif
    const auto failure = firstFailure(only(20));
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("an exception escaped the event loop: planted"), std::string::npos) << *failure;
}

TEST_F(MonkeyFindsFaults, HangingSequenceEndsTheProcessWithItsSeedAndActions)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto hangs = [this] {
        const Route route = only(17);
        for (uint64_t seed = 1; seed <= 20; ++seed)
            runSequence(tempDir.path(), route, seed, boxes, std::chrono::seconds(1));
    };
    EXPECT_EXIT(hangs(), ::testing::ExitedWithCode(3),
                "did not finish in time \\(it hangs\\)\n"
                "window 17/frmRD_JyudanPlan, seed [0-9]+\n.*DAVUREDAV_MONKEY_SEED=.*click cmdKeisan");
}

TEST_F(MonkeyFindsFaults, WindowClosingItselfEndsTheSequenceWithoutFailing)
{
    bool closed = false;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const SequenceOutcome outcome = runSequence(tempDir.path(), only(21), seed, boxes, std::chrono::seconds(5));
        EXPECT_FALSE(outcome.failure) << *outcome.failure;
        closed = closed || outcome.windowClosed;
    }
    EXPECT_TRUE(closed);
}

TEST_F(MonkeyFindsFaults, ClosingQuestionIsAnsweredNo)
{
    const Route route = only(22);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const SequenceOutcome outcome = runSequence(tempDir.path(), route, seed, boxes, std::chrono::seconds(5));
        if (!outcome.windowClosed)
            continue;
        EXPECT_FALSE(outcome.failure);
        EXPECT_NE(outcome.log.back().find("DAVURedav を終了しますか ？\", answered No"), std::string::npos)
            << outcome.log.back();
        return;
    }
    FAIL() << "the window never asked to close the program";
}

TEST_F(MonkeyFindsFaults, CellsOfASpreadsheetGridAreEdited)
{
    const Route route = only(19);
    int edits = 0;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        const SequenceOutcome outcome = runSequence(tempDir.path(), route, seed, boxes, std::chrono::seconds(5));
        EXPECT_FALSE(outcome.failure) << *outcome.failure;
        edits += static_cast<int>(std::count_if(outcome.log.begin(), outcome.log.end(), [](const std::string& action) {
            return action.find(" of SS1: type ") != std::string::npos;
        }));
    }
    EXPECT_GT(edits, 0);
}

TEST_F(MonkeyFindsFaults, SecondLevelCatalogueHasEveryEntryFollowed)
{
    QStringList names;
    for (const Route& route : routesFromCatalogue(tempDir.path(), 11))
        names << route.name();
    EXPECT_EQ(names, (QStringList{"11/frmKoutenMenu", "11.1/frmKouten_Tyoku", "11.2/frmEn_En"}));
    // A route into the second-level catalogue runs like any other.
    const Route route = routesFromCatalogue(tempDir.path(), 11).back();
    EXPECT_FALSE(runSequence(tempDir.path(), route, 1, boxes, std::chrono::seconds(5)).failure);
}

TEST_F(MonkeyFindsFaults, KindSubMenuHasEveryKindFollowedToItsScreenAndDiagram)
{
    QStringList names;
    for (const Route& route : routesFromCatalogue(tempDir.path(), 15))
        names << route.name();
    EXPECT_EQ(names, (QStringList{"15/frmRD_CloKoutenMenu", "15.1/frmRD_CloKouten", "15.1/frmRD_CloKoutenYouzu",
                                  "15.2/frmRD_CloKouten", "15.2/frmRD_CloKoutenYouzu", "15.3/frmRD_CloKouten",
                                  "15.3/frmRD_CloKoutenYouzu"}));
    const Route route = routesFromCatalogue(tempDir.path(), 15).back();
    EXPECT_FALSE(runSequence(tempDir.path(), route, 1, boxes, std::chrono::seconds(5)).failure);
}

} // namespace
