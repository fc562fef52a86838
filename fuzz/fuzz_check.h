#pragma once
// The property check of the fuzz targets: a broken property aborts with the
// condition and the values behind it, so that libFuzzer keeps the input.

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#define FUZZ_CHECK(condition, ...)                                                                 \
    do {                                                                                           \
        if (!(condition))                                                                          \
            fuzz::fail(#condition, __FILE__, __LINE__, __VA_ARGS__);                               \
    } while (false)

namespace fuzz {

[[noreturn]] __attribute__((format(printf, 4, 5))) inline void fail(
    const char* condition, const char* file, int line, const char* format, ...)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n  ", file, line, condition);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::abort();
}

// Runs check(), the whole work of one input, and fails the input when it takes
// more than 100 ms of processor time three times running: a single slow run
// on a busy shared machine (or a virtual one that counts stolen time) is
// measured again. libFuzzer's own -timeout counts whole seconds only.
template <typename Check>
void withinTimeLimit(Check check)
{
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
    };
    long long fastest = 0;
    for (int run = 0; run < 3; ++run) {
        const long long start = now();
        check();
        const long long ms = now() - start;
        if (ms < 100)
            return;
        fastest = run == 0 ? ms : std::min(fastest, ms);
    }
    FUZZ_CHECK(false, "the input took %lld ms", fastest);
}

} // namespace fuzz
