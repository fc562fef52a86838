// Speed of the chord search of the clothoid intersections: the block search
// (TenretsuKousa) against the loop over every chord pair, on the reference
// clothoid (A 100, KA (1000, 2000), T 30°, R 200) with the reference circle
// and second clothoid. Both run in this one process; after the runs each case
// reports how many times faster the block search is, and the benchmark fails
// when the two searches do not find the same crossings.

#include "road/bas_RD_CloKoutenKeisan.h"
#include "road/chord_search.h"
#include "tests/road/every_chord_pair.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

const PointTable& clothoid1()
{
    static const PointTable Q = CloTenretsu(100, 1000, 2000, 30, 0.05, 1);
    return Q;
}

// The outer table of each case.
const PointTable& outerOf(int64_t kind)
{
    static const PointTable circle = EnTenretsu(1025, 2020, 8);
    static const PointTable clothoid2 = CloTenretsu(80, 1040, 2035, 240, 80.0 * 80.0 / 150.0 / 1000.0, 1);
    return kind == 2 ? circle : clothoid2;
}

void blockSearch(const PointTable& outer, const PointTable& inner, CrossingList& crossings)
{
    for (int W = 0; W < PointTable::kChords; ++W)
        TenretsuKousa(W, outer, inner, crossings);
}

template <void (*Search)(const PointTable&, const PointTable&, CrossingList&)>
void BM_Search(benchmark::State& state)
{
    const PointTable& outer = outerOf(state.range(0));
    for (auto _ : state) {
        CrossingList crossings;
        Search(outer, clothoid1(), crossings);
        benchmark::DoNotOptimize(crossings);
    }
    state.SetLabel(state.range(0) == 2 ? "circle" : "clothoid");
}

void everyPair(const PointTable& outer, const PointTable& inner, CrossingList& crossings)
{
    everyChordPair(outer, inner, crossings);
}

BENCHMARK(BM_Search<everyPair>)->Name("EveryChordPair")->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search<blockSearch>)->Name("BlockSearch")->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The console report, keeping the processor time of each run for the ratios
// (the elapsed time of a shared machine says more about the other jobs).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            seconds_[run.benchmark_name()] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    double seconds(const std::string& name) const
    {
        const auto it = seconds_.find(name);
        return it == seconds_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> seconds_;
};

bool sameCrossings(const CrossingList& a, const CrossingList& b)
{
    if (a.size() != b.size())
        return false;
    for (int n = 0; n < a.size(); ++n)
        if (a[n].k != b[n].k || a[n].j != b[n].j || a[n].X != b[n].X || a[n].Y != b[n].Y)
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool same = true;
    for (const int64_t kind : {2, 3}) {
        CrossingList every, blocks;
        everyPair(outerOf(kind), clothoid1(), every);
        blockSearch(outerOf(kind), clothoid1(), blocks);
        same = same && sameCrossings(every, blocks);
        const std::string arg = std::string("/").append(std::to_string(kind));
        const double slow = reporter.seconds("EveryChordPair" + arg), fast = reporter.seconds("BlockSearch" + arg);
        if (slow > 0 && fast > 0)
            std::printf("%-9s %zu crossings, the block search %.0f times faster\n", kind == 2 ? "circle" : "clothoid",
                        static_cast<std::size_t>(blocks.size()), slow / fast);
    }
    if (!same) {
        std::printf("the block search and the loop over every chord pair found different crossings\n");
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
