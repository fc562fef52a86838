#include "tests/monkey/sequence_watch.h"

#include "tests/monkey/sanitized.h"

#include <csignal>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>

#ifdef DAVUREDAV_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace sequence_watch {
namespace {

using Clock = std::chrono::steady_clock;

// A sequence hangs when it spends its time limit in processor time: on a busy
// machine a sequence that waits for the processor is slow, not stuck. A
// sequence stuck without computing (waiting for an event that never comes)
// is caught by the wall clock, with a wider margin.
constexpr int kWallClockMargin = 12;

// The processor time of the process so far.
std::chrono::milliseconds processorTime()
{
    return std::chrono::milliseconds(static_cast<long long>(std::clock()) * 1000 / CLOCKS_PER_SEC);
}

struct Watch {
    std::mutex mutex;
    bool running = false;
    std::string header;
    std::vector<std::string> actions;
    std::chrono::milliseconds limit{};
    std::chrono::milliseconds processorAtBegin{};
    Clock::time_point begun;

    bool overdue() const
    {
        return processorTime() - processorAtBegin > limit || Clock::now() - begun > kWallClockMargin * limit;
    }
};

// Never destroyed: the watch thread and the crash handlers may use it while
// the process ends.
Watch& watch()
{
    static Watch* w = new Watch;
    return *w;
}

// Prints the running sequence. From a crash the lock may be held by the
// crashing thread itself, so it prints without the lock then.
void printRunning(const char* why)
{
    Watch& w = watch();
    std::unique_lock lock(w.mutex, std::try_to_lock);
    if (!w.running)
        return;
    std::fprintf(stderr, "\n*** %s\n%s\n", why, report(w.header, w.actions).c_str());
    std::fflush(stderr);
}

void onTerminate()
{
    printRunning("the monkey's sequence ended in an uncaught exception");
    std::abort();
}

#ifdef DAVUREDAV_SANITIZED
void onSanitizerDeath() { printRunning("the monkey's sequence was stopped by a sanitizer"); }
#else
void onSignal(int signal)
{
    printRunning("the monkey's sequence crashed");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

void watchThread()
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Watch& w = watch();
        const std::lock_guard lock(w.mutex);
        if (w.running && w.overdue()) {
            std::fprintf(stderr, "\n*** the monkey's sequence did not finish in time (it hangs)\n%s\n",
                         report(w.header, w.actions).c_str());
            std::fflush(stderr);
            std::_Exit(3);
        }
    }
}

void startOnce()
{
    static const bool started = [] {
        std::set_terminate(onTerminate);
#ifdef DAVUREDAV_SANITIZED
        __sanitizer_set_death_callback(onSanitizerDeath);
#else
        for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
            std::signal(signal, onSignal);
#endif
        std::thread(watchThread).detach();
        return true;
    }();
    (void)started;
}

} // namespace

void begin(const std::string& header, std::chrono::milliseconds limit)
{
    startOnce();
    Watch& w = watch();
    const std::lock_guard lock(w.mutex);
    w.running = true;
    w.header = header;
    w.actions.clear();
    w.limit = limit;
    w.processorAtBegin = processorTime();
    w.begun = Clock::now();
}

void note(const std::string& action)
{
    Watch& w = watch();
    const std::lock_guard lock(w.mutex);
    w.actions.push_back(action);
}

void end()
{
    Watch& w = watch();
    const std::lock_guard lock(w.mutex);
    w.running = false;
}

std::vector<std::string> actions()
{
    Watch& w = watch();
    const std::lock_guard lock(w.mutex);
    return w.actions;
}

std::string report(const std::string& header, const std::vector<std::string>& actions)
{
    std::string text = header + "\nactions:\n";
    for (std::size_t i = 0; i < actions.size(); ++i)
        text += "  " + std::to_string(i + 1) + ". " + actions[i] + "\n";
    return text;
}

} // namespace sequence_watch
