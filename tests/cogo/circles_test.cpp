// The circle geometry of the circle screens. Expected zone coordinates come
// from circle_reference.py (the equations of lines and circles solved with
// 40 digits, and the centres of similitude for the common tangents), an
// independent method.

#include "cogo/circle_geometry.h"
#include "cogo/common_tangent_list.h"
#include "core/runtime_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Below a thousandth of the last of 6 decimals.
constexpr double kTolerance = 1e-9;
// With a radius of 10 and a chord at X = 5 the half chord is sqrt(100 - 25) = sqrt(75), and a
// point 10 from a centre of a radius-5 circle has tangents sqrt(100 - 25) long, so many exact
// expectations below use this value.
const double kRoot75 = 8.660254037844386; // sqrt(75)

// Two points of a circle operation; meet false expects both (0, 0).
struct TwoPoints {
    const char* name;
    // Runs one geometry call with the two output points and the flag passed by reference;
    // byPoints, byDirection, circles and tangentPoints capture the inputs by value, so one table
    // can mix all four operations.
    std::function<void(PlanePoint&, PlanePoint&, bool&)> run;
    // The expected flag; when it is false the expected points are value-initialized to (0, 0), so
    // a miss must also zero both outputs.
    bool meet;
    PlanePoint P1, P2;
};

// Checks each case's flag and both points to within kTolerance, tagging every failure with the
// case name.
void expectPoints(std::initializer_list<TwoPoints> cases)
{
    for (const TwoPoints& c : cases) {
        // (-1, -1) matches no expected point, including the (0, 0) of a miss, so an output the
        // call leaves unwritten fails.
        PlanePoint P1{-1, -1}, P2{-1, -1};
        // Starting the flag at the opposite of the expected value means the flag check passes only
        // if the call writes meet.
        bool meet = !c.meet;
        c.run(P1, P2, meet);
        EXPECT_EQ(meet, c.meet) << c.name;
        EXPECT_NEAR(P1.X, c.P1.X, kTolerance) << c.name;
        EXPECT_NEAR(P1.Y, c.P1.Y, kTolerance) << c.name;
        EXPECT_NEAR(P2.X, c.P2.X, kTolerance) << c.name;
        EXPECT_NEAR(P2.Y, c.P2.Y, kTolerance) << c.name;
    }
}

// A circle with centre (Xc, Yc) and radius R against the line through (Xa, Ya) and (Xb, Yb).
auto byPoints(double Xc, double Yc, double R, double Xa, double Ya, double Xb, double Yb)
{
    return [=](PlanePoint& P1, PlanePoint& P2, bool& meet) {
        circleLineByPoints(Xc, Yc, R, Xa, Ya, Xb, Yb, P1, P2, meet);
    };
}

// T is the line's direction in degrees through (Xa, Ya); 0 degrees runs along X, so 90 and 270
// give the same line of constant X.
auto byDirection(double Xc, double Yc, double R, double Xa, double Ya, double T)
{
    return [=](PlanePoint& P1, PlanePoint& P2, bool& meet) {
        circleLineByDirection(Xc, Yc, R, Xa, Ya, T, P1, P2, meet);
    };
}

// Two circles, each a centre and a radius.
auto circles(double X1, double Y1, double R1, double X2, double Y2, double R2)
{
    return [=](PlanePoint& P1, PlanePoint& P2, bool& meet) { circleCircle(X1, Y1, R1, X2, Y2, R2, P1, P2, meet); };
}

// Drops the two directions and the length that tangentsFromPoint also returns; TangentsFromAPoint
// checks those.
auto tangentPoints(double Xc, double Yc, double R, double Xp, double Yp)
{
    return [=](PlanePoint& P1, PlanePoint& P2, bool& meet) {
        double T1 = 0, T2 = 0, S = 0;
        tangentsFromPoint(Xc, Yc, R, Xp, Yp, P1, P2, T1, T2, S, meet);
    };
}

// The cases fix the order of the two points: on a line of constant X the smaller Y comes first,
// otherwise the larger X, whichever way the line's two points are given. Example: the line X = 5
// meets the radius-10 circle at Y = -sqrt(75) and then +sqrt(75).
TEST(CircleGeometry, CircleAndLineByTwoPoints)
{
    // The line from X = 5 to X = 5.00000000005 still counts as constant X and gives the smaller Y
    // first, while an X change of 1e-9 over 100 m follows the larger-X order, so the first point
    // has X -35149.999999998937696 and the larger Y.
    expectPoints({
        {"along the X axis through the centre", byPoints(0, 0, 10, -20, 0, 20, 0), true, {10, 0}, {-10, 0}},
        // A line of constant X: the smaller Y first.
        {"constant X through the centre", byPoints(0, 0, 10, 0, -20, 0, 20), true, {0, -10}, {0, 10}},
        {"constant X, either way", byPoints(0, 0, 10, 5, 20, 5, 0), true, {5, -kRoot75}, {5, kRoot75}},
        {"constant X to 1e-10", byPoints(0, 0, 10, 5, -20, 5.00000000005, 20), true, {5, -kRoot75}, {5, kRoot75}},
        {"the larger X first", byPoints(0, 0, 10, -10, -10, 10, 10), true, {7.0710678118654752, 7.0710678118654752},
         {-7.0710678118654752, -7.0710678118654752}},
        {"a negative radius as its magnitude", byPoints(0, 0, -10, 5, 0, 5, 20), true, {5, -kRoot75}, {5, kRoot75}},
        {"touching gives the point of contact twice", byPoints(0, 0, 10, 10, -5, 10, 5), true, {10, 0}, {10, 0}},
        {"a miss", byPoints(0, 0, 5, 10, 0, 10, 20), false, {}, {}},
        // Fault: coincident line points gave an arbitrary line through them.
        {"coincident line points", byPoints(0, 0, 10, 3, 4, 3, 4), false, {}, {}},
        {"zone coordinates", byPoints(-35100, 21400, 75.5, -35150, 21350, -35020.123, 21460.456), true,
         {-35038.960855391728703, 21444.435040514109415}, {-35153.65946790666266, 21346.887746197569059}},
        // Fault: a slope form lost the 4th decimal of lines this close to constant X.
        {"nearly constant X", byPoints(-35100, 21400, 75.5, -35150, 21350, -35149.999999999, 21450), true,
         {-35149.999999998937696, 21456.570752161397239}, {-35150.000000000065498, 21343.429247839599567}},
    });
}

// The same ordering holds by direction: 45 degrees through the centre gives (7.071, 7.071) first,
// and 0 degrees through (0, 6) meets X = ±sqrt(100 - 36) = ±8, the larger X first. At zone
// coordinates 90 degrees must keep X exactly -35150.
TEST(CircleGeometry, CircleAndLineByDirection)
{
    expectPoints({
        {"45 degrees through the centre", byDirection(0, 0, 10, 0, 0, 45), true,
         {7.0710678118654752, 7.0710678118654752}, {-7.0710678118654752, -7.0710678118654752}},
        // Fault: through tan 90 = -1.6e15 the points came out as (5, -9) and (5, 8).
        {"90 degrees", byDirection(0, 0, 10, 5, 0, 90), true, {5, -kRoot75}, {5, kRoot75}},
        {"270 degrees", byDirection(0, 0, 10, 5, 0, 270), true, {5, -kRoot75}, {5, kRoot75}},
        // Fault: at zone coordinates the slope form put the points 8.6 m off.
        {"90 degrees at zone coordinates", byDirection(-35100, 21400, 75.5, -35150, 21350, 90), true,
         {-35150, 21343.429247839541674}, {-35150, 21456.570752160458269}},
        // Fault: a tangent at 90 degrees was "no intersection".
        {"a tangent at 90 degrees", byDirection(0, 0, 10, 10, 5, 90), true, {10, 0}, {10, 0}},
        {"0 degrees", byDirection(0, 0, 10, 0, 6, 0), true, {8, 6}, {-8, 6}},
        {"a miss", byDirection(0, 0, 10, 0, 11, 0), false, {}, {}},
        {"zone coordinates", byDirection(-35100, 21400, 75.5, -35150, 21350, 33.2575), true,
         {-35030.131414997462912, 21428.6117253891346}, {-35154.084914766740442, 21347.321047896959627}},
    });
}

// T1 and T2 are the directions in degrees from the point to each contact point and S the tangent
// length. For the point (-10, 0) and radius 5 the contact X is -25 / 10 = -2.5 and Y = ±sqrt(25 -
// 6.25) = ±4.330. The expected directions fit angles measured from +X toward +Y: atan2(-4.330,
// 7.5) = -30, so 330. The zone directions are written as degrees, minutes and seconds.
TEST(CircleGeometry, TangentsFromAPoint)
{
    const struct Case {
        const char* name;
        double Xc, Yc, R, Xp, Yp;
        PlanePoint P1, P2;
        double T1, T2, S;
    } cases[] = {
        {"the point south of the centre", 0, 0, 5, -10, 0, {-2.5, -4.3301270189221932}, {-2.5, 4.3301270189221932},
         330, 30, kRoot75},
        {"the point north of the centre", 0, 0, 5, 10, 0, {2.5, 4.3301270189221932}, {2.5, -4.3301270189221932}, 150,
         210, kRoot75},
        {"a negative radius as its magnitude", 0, 0, -5, -10, 0, {-2.5, -4.3301270189221932},
         {-2.5, 4.3301270189221932}, 330, 30, kRoot75},
        {"zone coordinates", -35100, 21400, 75.5, -35321.456, 21187.123, {-35062.661297538162115, 21334.379337869339192},
         {-35164.095016529710924, 21439.900862848515988}, 29 + 38 / 60.0 + 24.8501566195 / 3600,
         58 + 5 / 60.0 + 47.8725271108 / 3600, 297.75682538776407674},
    };
    for (const Case& c : cases) {
        PlanePoint P1, P2;
        // Starting values of -1 match no expectation, so every output must be written.
        double T1 = -1, T2 = -1, S = -1;
        bool meet = false;
        tangentsFromPoint(c.Xc, c.Yc, c.R, c.Xp, c.Yp, P1, P2, T1, T2, S, meet);
        EXPECT_TRUE(meet) << c.name;
        EXPECT_NEAR(P1.X, c.P1.X, kTolerance) << c.name;
        EXPECT_NEAR(P1.Y, c.P1.Y, kTolerance) << c.name;
        EXPECT_NEAR(P2.X, c.P2.X, kTolerance) << c.name;
        EXPECT_NEAR(P2.Y, c.P2.Y, kTolerance) << c.name;
        // The directions are compared to 1e-10 degrees, tighter than the coordinates.
        EXPECT_NEAR(T1, c.T1, 1e-10) << c.name;
        EXPECT_NEAR(T2, c.T2, 1e-10) << c.name;
        EXPECT_NEAR(S, c.S, kTolerance) << c.name;
    }
}

// A point inside, at the centre or on the circle gives no tangent. The two rounding cases lie
// exactly on the circle in millimetres: offsets (-30.3, 40.4) give 30.3² + 40.4² = 2550.25 =
// 50.5², and offsets (3.003, 4.004) give 5.005², and both must count as on it.
TEST(CircleGeometry, NoTangentsFromAPointInsideOrOnTheCircle)
{
    expectPoints({
        {"inside", tangentPoints(0, 0, 5, 1, 1), false, {}, {}},
        {"the centre", tangentPoints(0, 0, 5, 0, 0), false, {}, {}},
        {"on the circle", tangentPoints(0, 0, 5, 3, 4), false, {}, {}},
        // Fault: typed to the millimetre on the circle, rounding put the point
        // just outside (a "result" of tangents 0.000 m long) or just inside.
        {"on the circle, just outside by rounding", tangentPoints(-35100.123, 21400.456, 50.5, -35130.423, 21440.856),
         false, {}, {}},
        {"on the circle, just inside by rounding", tangentPoints(-35100.123, 21400.456, 5.005, -35097.12, 21404.46),
         false, {}, {}},
    });
}

// Swapping the circles swaps the order of the two points. Equal radii of 10 with centres 10 apart
// meet on Y = 5 at X = ±sqrt(75). Touching gives the contact point twice: radii 4 and 6 with
// centres 10 apart touch at (0, 4). Centres 50 apart with radii 30.5 and 19.499 leave a 1 mm gap
// and must not meet. The same circle or concentric circles give no points.
TEST(CircleGeometry, CircleAndCircle)
{
    expectPoints({
        {"equal circles", circles(0, 0, 10, 0, 10, 10), true, {kRoot75, 5}, {-kRoot75, 5}},
        {"the anticlockwise side first", circles(0, 10, 10, 0, 0, 10), true, {-kRoot75, 5}, {kRoot75, 5}},
        {"negative radii as their magnitudes", circles(0, 0, -10, 0, 10, -10), true, {kRoot75, 5}, {-kRoot75, 5}},
        {"touching from outside", circles(0, 0, 4, 0, 10, 6), true, {0, 4}, {0, 4}},
        {"touching from inside", circles(0, 0, 10, 5, 0, 5), true, {10, 0}, {10, 0}},
        {"touching the larger one from inside", circles(0, 0, 5, 5, 0, 10), true, {-5, 0}, {-5, 0}},
        // Nearly the same circle, touching inside within the tolerance: the
        // point of contact lay 4 m off the circles, far along the line of centres.
        {"touching inside, nearly the same circle", circles(100, 100, 100.00000000052, 100, 100.0000000005, 100), true,
         {100, 200.00000000052}, {100, 200.00000000052}},
        {"apart", circles(0, 0, 1, 10, 0, 1), false, {}, {}},
        {"a millimetre apart", circles(-35100.123, 21400.456, 30.5, -35070.123, 21440.456, 19.499), false, {}, {}},
        {"one inside the other", circles(0, 0, 10, 1, 0, 2), false, {}, {}},
        {"concentric", circles(5, 5, 10, 5, 5, 3), false, {}, {}},
        {"the same circle", circles(5, 5, 10, 5, 5, 10), false, {}, {}},
        {"zone coordinates", circles(-35100, 21400, 75.5, -35020.123, 21460.456, 60.25), true,
         {-35024.500883563370847, 21400.365263313670661}, {-35079.144185976167704, 21472.562283738890965}},
    });
}

// Returns the first n of the up to eight points commonTangents fills; n starts at -1 and a
// negative count is clamped to zero, so a case with no tangents gives an empty list.
std::vector<PlanePoint> tangentPointsOf(double X1, double Y1, double R1, double X2, double Y2, double R2)
{
    std::array<PlanePoint, 8> points;
    int16_t n = -1;
    commonTangents(X1, Y1, R1, X2, Y2, R2, points, n);
    return {points.begin(), points.begin() + std::max<int16_t>(n, 0)};
}

// The points come in groups of four: the outer tangents' contacts on circle 1, then on circle 2,
// then the inner tangents likewise, and points k and k + 2 of a group lie on one line. Example for
// radii 2 and 1 with centres 10 apart: the outer centre of similitude is at X = 20, so the contact
// X on circle 1 is 4 / 20 = 0.2, and the inner one at X = 20 / 3 gives 4 / (20 / 3) = 0.6.
// Touching outside or crossing leaves only the outer four, and touching inside or nesting leaves
// none.
TEST(CircleGeometry, CommonTangents)
{
    const struct Case {
        const char* name;
        double X1, Y1, R1, X2, Y2, R2;
        std::vector<PlanePoint> points;
    } cases[] = {
        {"apart",
         0,
         0,
         2,
         10,
         0,
         1,
         {{0.2, -1.9899748742132399}, {0.2, 1.9899748742132399}, {10.1, -0.99498743710661995},
          {10.1, 0.99498743710661995}, {0.6, -1.9078784028338913}, {0.6, 1.9078784028338913},
          {9.7, -0.95393920141694565}, {9.7, 0.95393920141694565}}},
        {"equal radii: outer tangents along the line of centres",
         0,
         0,
         1,
         0,
         10,
         1,
         {{1, 0}, {-1, 0}, {1, 10}, {-1, 10}, {0.97979589711327124, 0.2}, {-0.97979589711327124, 0.2},
          {0.97979589711327124, 9.8}, {-0.97979589711327124, 9.8}}},
        {"touching from outside: the outer tangents",
         0,
         0,
         4,
         0,
         10,
         6,
         {{3.919183588453085, -0.8}, {-3.919183588453085, -0.8}, {5.8787753826796274, 8.8},
          {-5.8787753826796274, 8.8}}},
        {"zone, apart",
         -35100,
         21400,
         75.5,
         -34850.789,
         21612.345,
         40.125,
         {{-35045.111080450501611, 21348.159316066541969},
          {-35142.47068350343646, 21462.421879519531692},
          {-34821.617902027498716, 21584.793908041987873},
          {-34873.36034007384323, 21645.519541930083404},
          {-35033.893829111937799, 21363.527761646447889},
          {-35125.516530101464025, 21471.05741827269747},
          {-34837.228062644748766, 21574.581040951100688},
          {-34885.921584197129426, 21631.728424687898892}}},
        {"zone, crossing",
         -35100,
         21400,
         75.5,
         -35020.123,
         21460.456,
         60.25,
         {{-35045.802521547278717, 21347.43686339870106},
          {-35135.868436098911947, 21466.435723009675076},
          {-34976.872694347331284, 21418.509920791676973},
          {-35048.746487085555153, 21513.472586905070144}}},
        {"touching from inside", 0, 0, 10, 5, 0, 5, {}},
        {"one inside the other", 0, 0, 10, 1, 0, 2, {}},
        {"concentric", 5, 5, 10, 5, 5, 3, {}},
        {"the same circle", 5, 5, 10, 5, 5, 10, {}},
    };
    for (const Case& c : cases) {
        const std::vector<PlanePoint> points = tangentPointsOf(c.X1, c.Y1, c.R1, c.X2, c.Y2, c.R2);
        // The sizes must agree before the loop indexes both lists.
        ASSERT_EQ(points.size(), c.points.size()) << c.name;
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_NEAR(points[k].X, c.points[k].X, kTolerance) << c.name << " point " << k + 1;
            EXPECT_NEAR(points[k].Y, c.points[k].Y, kTolerance) << c.name << " point " << k + 1;
        }
    }
}

// Fault: whether circles typed to the millimetre touch was decided by the
// rounding of the distance between their centres. About half of these exactly
// touching pairs were taken as apart or crossing.
TEST(CircleGeometry, CirclesThatTouchExactlyAlwaysTouch)
{
    // Each triple (a, b, c) has a² + b² = c², so centres offset by (a, b) steps lie exactly c
    // steps apart.
    const struct {
        int a, b, c;
    } triples[] = {{3, 4, 5}, {5, 12, 13}, {8, 15, 17}, {7, 24, 25}, {20, 21, 29}};
    int pairs = 0;
    for (int i = 0; i < 40; ++i) {
        // Centre 1 is rounded to whole millimetres and moves a little for each i.
        const double X1 = std::round((-35100.123 + i * 17.011) * 1000) / 1000;
        const double Y1 = std::round((21400.456 - i * 9.377) * 1000) / 1000;
        // Example for i = 0 and the triple (3, 4, 5): step 1000 mm, D = 5000 mm, R1 = 2.0, R2 =
        // 3.0 and big = 5.5.
        const int step = 1000 + 37 * i; // millimetres
        for (const auto& t : triples) {
            // Centre 2 and the radii in whole millimetres, typed as decimals.
            const auto typed = [](double v) { return std::stod(std::to_string(v)); };
            const double X2 = typed(X1 + t.a * step / 1000.0), Y2 = typed(Y1 + t.b * step / 1000.0);
            const int D = t.c * step;
            // R1 + R2 = D exactly in millimetres, since R2 takes what integer division leaves of
            // R1; big - 0.5 = D, so that pair touches from inside.
            const double R1 = D * 2 / 5 / 1000.0, R2 = (D - D * 2 / 5) / 1000.0, big = (D + 500) / 1000.0;
            const std::string pair = std::to_string(i) + " " + std::to_string(t.c);
            PlanePoint P1, P2;
            bool meet = false;
            circleCircle(X1, Y1, R1, X2, Y2, R2, P1, P2, meet);
            // The two points must be exactly equal, not merely close.
            EXPECT_TRUE(meet && P1.X == P2.X && P1.Y == P2.Y) << "outside " << pair;
            circleCircle(X1, Y1, big, X2, Y2, 0.5, P1, P2, meet);
            EXPECT_TRUE(meet && P1.X == P2.X && P1.Y == P2.Y) << "inside " << pair;
            // Touching from outside leaves the four outer contacts, and touching from inside
            // leaves none.
            EXPECT_EQ(tangentPointsOf(X1, Y1, R1, X2, Y2, R2).size(), 4u) << "outside " << pair;
            EXPECT_EQ(tangentPointsOf(X1, Y1, big, X2, Y2, 0.5).size(), 0u) << "inside " << pair;
            ++pairs;
        }
    }
    // 40 centres times 5 triples.
    EXPECT_EQ(pairs, 200);
}

// The lines are added to those listed; the screen's tests hold the whole
// lists of its cases.
TEST(CircleGeometry, TheListOfCommonTangents)
{
    // lines already holds one entry, which each call must keep, appending after it.
    std::vector<std::string> lines{"kept"};
    // Radii 4 and 6 with centres 10 apart touch from outside, so four points follow a count line
    // and a blank; each row holds the index and X and Y rounded to the 3 passed here, so -0.8
    // shows as -0.800.
    commonTangentList(0, 0, 4, 0, 10, 6, 3, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "kept",
                         "  4点計算されました。",
                         "",
                         "  1           3.919           -0.800",
                         "  2          -3.919           -0.800",
                         "  3           5.879            8.800",
                         "  4          -5.879            8.800",
                     }));
    // Concentric circles add only a blank and the message, taking the list from 7 to 9 entries.
    commonTangentList(5, 5, 10, 5, 5, 3, 6, lines);
    EXPECT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "計算点が存在しませんでした。");
}

// Each case uses centres 2e308 apart, beyond the largest double, or radii that large.
TEST(CircleGeometry, FiguresBeyondTheDoubleRangeOverflow)
{
    const struct {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"circle and line", [] { PlanePoint a, b; bool m; circleLineByPoints(-1e308, 0, 1, 1e308, 0, 0, 1, a, b, m); }},
        {"tangents", [] { PlanePoint a, b; double t, u, s; bool m; tangentsFromPoint(-1e308, 0, 1, 1e308, 0, a, b, t, u, s, m); }},
        {"circle and circle", [] { PlanePoint a, b; bool m; circleCircle(-1e308, 0, 1, 1e308, 0, 1, a, b, m); }},
        {"common tangents", [] { std::array<PlanePoint, 8> p; int16_t n; commonTangents(-1e308, 0, 1e308, 1e308, 0, 1e308, p, n); }},
    };
    for (const auto& c : cases) {
        // A call that returns normally adds a failure; one that throws RuntimeError must carry the
        // Overflow number.
        try {
            c.run();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), RuntimeError::Overflow) << c.name;
        }
    }
}

} // namespace
