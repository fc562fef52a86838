// Speed of the plane rectangular projection against PROJ's transverse Mercator
// (proj_trans_generic) and GeographicLib's, on the same million random points
// of zone 9 in one run; the run ends with our speed over PROJ's in each
// direction (at least 1 is the goal).
#include "core/constants.h"
#include "geodesy/plane_projection.h"
#include "geodesy/sub_BL_XY.h"
#include "geodesy/sub_Genten.h"
#include "geodesy/sub_XY_BL.h"

#include <GeographicLib/TransverseMercator.hpp>
#include <benchmark/benchmark.h>
#include <proj.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// The one zone that PlaneProjection::ofZone, sub_BL_XY and sub_Genten are all given, so every
// library converts the same points about the same origin.
constexpr int16_t kZone = 9;
// The points converted in each round; finish multiplies the iteration count by it, so
// items_per_second reads as points per second.
constexpr std::size_t kPoints = 1000000;

// B and L are the inputs of the forward runs, and X and Y the inputs of the inverse runs. X and Y
// come from sub_BL_XY, so the inverse runs convert back the very points the forward runs produce.
struct Points {
    std::vector<double> B, L; // degrees, within the zone's extent
    std::vector<double> X, Y; // their plane coordinates
};

const Points& points()
{
    // Built once, on the first call. The fixed seed gives every run the same points.
    static const Points p = [] {
        Points q;
        std::mt19937_64 random(9);
        std::uniform_real_distribution<double> latitude(34.0, 38.0), longitude(138.0, 141.7);
        for (std::size_t i = 0; i < kPoints; ++i) {
            q.B.push_back(latitude(random));
            q.L.push_back(longitude(random));
            // Only X and Y are kept; gamma and m are needed as outputs of the call but are
            // dropped.
            double X = 0, Y = 0, gamma = 0, m = 0;
            sub_BL_XY(kZone, q.B.back(), q.L.back(), X, Y, gamma, m);
            q.X.push_back(X);
            q.Y.push_back(Y);
        }
        return q;
    }();
    return p;
}

void finish(benchmark::State& state)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kPoints));
}

// Each round converts every point (a[i], b[i]) with convert(a, b, out...).
template <typename Convert>
void convertEach(benchmark::State& state, const std::vector<double>& a, const std::vector<double>& b, Convert convert)
{
    // r is zeroed for each point. Passing the sum of all four outputs to DoNotOptimize keeps the
    // compiler from dropping any part of the conversion.
    for (auto _ : state)
        for (std::size_t i = 0; i < kPoints; ++i) {
            double r[4] = {};
            convert(a[i], b[i], r[0], r[1], r[2], r[3]);
            benchmark::DoNotOptimize(r[0] + r[1] + r[2] + r[3]);
        }
    finish(state);
}

void BM_PlaneProjection_toPlane(benchmark::State& state)
{
    // The zone is built before the timed loop, so its setup cost stays out of the measured time.
    const PlaneProjection zone = PlaneProjection::ofZone(kZone);
    convertEach(state, points().B, points().L, [&](double B, double L, double& X, double& Y, double& g, double& m) {
        zone.toPlane(B, L, X, Y, g, m);
    });
}

void BM_PlaneProjection_toGeodetic(benchmark::State& state)
{
    const PlaneProjection zone = PlaneProjection::ofZone(kZone);
    convertEach(state, points().X, points().Y, [&](double X, double Y, double& B, double& L, double& g, double& m) {
        zone.toGeodetic(X, Y, B, L, g, m);
    });
}

void BM_sub_BL_XY(benchmark::State& state)
{
    // Unlike PlaneProjection, sub_BL_XY is handed the zone on every call.
    convertEach(state, points().B, points().L, [](double B, double L, double& X, double& Y, double& g, double& m) {
        sub_BL_XY(kZone, B, L, X, Y, g, m);
    });
}

void BM_sub_XY_BL(benchmark::State& state)
{
    convertEach(state, points().X, points().Y, [](double X, double Y, double& B, double& L, double& g, double& m) {
        sub_XY_BL(kZone, X, Y, B, L, g, m);
    });
}

// PROJ's tmerc with the zone's origin and scale, angles in radians; it works
// in place on the arrays, which are refilled (outside the timing) each round.
void projRun(benchmark::State& state, PJ_DIRECTION direction)
{
    const Points& p = points();
    double phi0 = 0, lambda0 = 0, m0 = 0;
    sub_Genten(kZone, phi0, lambda0, m0);
    char definition[200];
    // %.17g writes each double with enough digits to read back exactly, so PROJ gets the same
    // origin and scale that sub_Genten gives.
    std::snprintf(definition, sizeof definition,
                  "+proj=tmerc +lat_0=%.17g +lon_0=%.17g +k_0=%.17g +x_0=0 +y_0=0 +ellps=GRS80 +units=m", phi0,
                  lambda0, m0);
    PJ* P = proj_create(PJ_DEFAULT_CTX, definition);
    if (!P) {
        state.SkipWithError("proj_create failed");
        return;
    }
    // The buffers are allocated once; proj_trans_generic overwrites them in place, which is why
    // the loop refills them.
    std::vector<double> x(kPoints), y(kPoints);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < kPoints; ++i) {
            if (direction == PJ_FWD) {
                // Forward input is x = longitude and y = latitude, both turned from degrees into
                // radians.
                x[i] = p.L[i] / constants::kDegPerRad;
                y[i] = p.B[i] / constants::kDegPerRad;
            } else {
                // The inverse input is easting first, and here Y is east and X is north, so the
                // two are swapped.
                x[i] = p.Y[i];
                y[i] = p.X[i];
            }
        }
        state.ResumeTiming();
        // Both arrays have a stride of one double; z and t are left out (null, count 0).
        proj_trans_generic(P, direction, x.data(), sizeof(double), kPoints, y.data(), sizeof(double), kPoints,
                           nullptr, 0, 0, nullptr, 0, 0);
        benchmark::DoNotOptimize(x.data());
        benchmark::DoNotOptimize(y.data());
    }
    proj_destroy(P);
    finish(state);
}

void BM_PROJ_forward(benchmark::State& state) { projRun(state, PJ_FWD); }
void BM_PROJ_inverse(benchmark::State& state) { projRun(state, PJ_INV); }

// GeographicLib's Krüger series of order 6, northings from the equator.
const GeographicLib::TransverseMercator& geographicLib()
{
    // GRS80 semi-major axis and flattening with scale 0.9999, the same ellipsoid as the PROJ
    // string.
    static const GeographicLib::TransverseMercator tm(6378137.0, 1 / 298.257222101, 0.9999);
    return tm;
}

double centralMeridian()
{
    double phi0 = 0, lambda0 = 0, m0 = 0;
    sub_Genten(kZone, phi0, lambda0, m0);
    return lambda0;
}

void BM_GeographicLib_forward(benchmark::State& state)
{
    const double lambda0 = centralMeridian();
    convertEach(state, points().B, points().L, [&](double B, double L, double& x, double& y, double& g, double& k) {
        // The central meridian is passed on every call, as Forward takes it per point.
        geographicLib().Forward(lambda0, B, L, x, y, g, k);
    });
}

void BM_GeographicLib_inverse(benchmark::State& state)
{
    const double lambda0 = centralMeridian();
    convertEach(state, points().X, points().Y, [&](double X, double Y, double& B, double& L, double& g, double& k) {
        // Reverse takes easting first, so Y goes before X.
        geographicLib().Reverse(lambda0, Y, X, B, L, g, k);
    });
}

// Each of our conversions is registered just before its PROJ counterpart, so the console shows
// them in pairs.
BENCHMARK(BM_PlaneProjection_toPlane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PROJ_forward)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneProjection_toGeodetic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PROJ_inverse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sub_BL_XY)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sub_XY_BL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeographicLib_forward)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeographicLib_inverse)->Unit(benchmark::kMillisecond);

// The console report, keeping each benchmark's points per second for the ratios:
// of its single run, or of the median when it ran with repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, only the median aggregate is kept; without them, the single run is
            // kept.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const auto it = run.counters.find("items_per_second");
            if ((median || run.repetitions <= 1) && it != run.counters.end())
                speed[run.run_name.function_name] = it->second.value;
        }
    }
    std::map<std::string, double> speed;
};

// Prints nothing if either speed is missing or PROJ's is not positive. For example, 20e6 and 10e6
// points per second print 20.00, 10.00 and ratio 2.00.
void printRatio(const RatioReporter& reporter, const char* ours, const char* proj, const char* what)
{
    const auto a = reporter.speed.find(ours);
    const auto b = reporter.speed.find(proj);
    if (a == reporter.speed.end() || b == reporter.speed.end() || b->second <= 0)
        return;
    std::printf("%s: %.2f million points/s, PROJ %.2f million points/s, ratio %.2f\n", what, a->second / 1e6,
                b->second / 1e6, a->second / b->second);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Stops with 1 on unknown flags, before the points are built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Builds the point set here, so its million sub_BL_XY calls happen before any benchmark and
    // are never timed.
    points();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "BM_PlaneProjection_toPlane", "BM_PROJ_forward", "latitude/longitude to plane");
    printRatio(reporter, "BM_PlaneProjection_toGeodetic", "BM_PROJ_inverse", "plane to latitude/longitude");
    benchmark::Shutdown();
    return 0;
}
