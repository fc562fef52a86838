// The elements of a curve at an intersection point: the reference tables, the
// relations between the types, and each type against an alignment built here
// from the exact clothoid and arc (exact_clothoid.h), whose end tangents are
// intersected for the IP.

#include "core/runtime_error.h"
#include "exact_clothoid.h"
#include "road/curve_elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Half a unit of the fourth decimal shown.
constexpr double kFourDecimals = 5e-5;

ClothoidCurveElements type2(double IA, double A, double R)
{
    ClothoidCurveElements e{};
    standardSymmetricElements(IA, A, R, e);
    return e;
}

ClothoidCurveElements type3(double IA, double A1, double R, double A2)
{
    ClothoidCurveElements e{};
    standardAsymmetricElements(IA, A1, R, A2, e);
    return e;
}

ClothoidCurveElements type4(double IA, double A)
{
    ClothoidCurveElements e{};
    convexSymmetricElements(IA, A, e);
    return e;
}

ClothoidCurveElements type5(double IA, double A1, double R)
{
    ClothoidCurveElements e{};
    convexAsymmetricElements(IA, A1, R, e);
    return e;
}

// The shown values of a clothoid curve, side by side: L, X, Y, dR, Xm, TL, S0
// and A of each clothoid, then R, W, Lc, CL.
struct Shown {
    double L1, L2, X1, X2, Y1, Y2, dR1, dR2, Xm1, Xm2, TL1, TL2, S01, S02, A1, A2, R, W, Lc, CL;
};

Shown shown(const ClothoidCurveElements& e)
{
    const ClothoidElements &a = e.entry, &b = e.exit;
    return {a.L,  b.L,  a.X,  b.X,  a.Y, b.Y, a.dR, b.dR, a.Xm, b.Xm, a.TL,
            b.TL, a.S0, b.S0, a.A,  b.A, e.R, e.W,  e.Lc, e.CL};
}

void expectShown(const ClothoidCurveElements& e, const Shown& x, const char* name)
{
    const Shown s = shown(e);
    const double* got = &s.L1;
    const double* want = &x.L1;
    const char* names[] = {"L1", "L2", "X1",  "X2",  "Y1", "Y2", "dR1", "dR2", "Xm1", "Xm2",
                           "TL1", "TL2", "S01", "S02", "A1", "A2", "R",  "W",   "Lc",  "CL"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_NEAR(got[i], want[i], kFourDecimals) << name << ": " << names[i];
}

TEST(simpleCurveElements, ReferenceValues)
{
    SimpleCurveElements e{};
    simpleCurveElements(60, 100, e);
    EXPECT_NEAR(e.TL, 57.7350, kFourDecimals);
    EXPECT_NEAR(e.CL, 104.7198, kFourDecimals);
    EXPECT_NEAR(e.SL, 15.4701, kFourDecimals);
    // No deflection: no curve, and no error.
    simpleCurveElements(0, 100, e);
    EXPECT_EQ(e.TL, 0.0);
    EXPECT_EQ(e.CL, 0.0);
    EXPECT_EQ(e.SL, 0.0);
}

TEST(clothoidCurveElements, ReferenceValues)
{
    const double side2[] = {50.0000, 49.9219, 2.0810, 0.5205, 24.9870, 140.7576, 49.9653};
    expectShown(type2(60, 100, 200),
                {side2[0], side2[0], side2[1], side2[1], side2[2], side2[2], side2[3], side2[3], side2[4], side2[4],
                 side2[5], side2[5], side2[6], side2[6], 100, 100, 200, 115.7706, 159.4395, 259.4395},
                "type 2");
    const ClothoidCurveElements e3 = type3(60, 100, 200, 150);
    EXPECT_NEAR(e3.exit.L, 112.5000, kFourDecimals);
    EXPECT_NEAR(e3.exit.dR, 2.6293, kFourDecimals);
    EXPECT_NEAR(e3.W, 116.9881, kFourDecimals);
    EXPECT_NEAR(e3.entry.TL, 143.1925, kFourDecimals);
    EXPECT_NEAR(e3.exit.TL, 170.6551, kFourDecimals);
    EXPECT_NEAR(e3.Lc, 128.1895, kFourDecimals);
    EXPECT_NEAR(e3.CL, 290.6895, kFourDecimals);
    const ClothoidCurveElements e4 = type4(60, 100);
    EXPECT_NEAR(e4.R, 97.7205, kFourDecimals);
    EXPECT_NEAR(e4.entry.L, 102.3327, kFourDecimals);
    EXPECT_NEAR(e4.entry.TL, 109.6741, kFourDecimals);
    EXPECT_EQ(e4.exit.TL, e4.entry.TL);
    EXPECT_EQ(e4.exit.A, 100);
    EXPECT_EQ(e4.Lc, 0.0);
    EXPECT_NEAR(e4.CL, 204.6653, kFourDecimals);
    const ClothoidCurveElements e5 = type5(60, 100, 200);
    EXPECT_NEAR(e5.exit.A, 271.6170, kFourDecimals);
    EXPECT_NEAR(e5.exit.L, 368.8790, kFourDecimals);
    EXPECT_NEAR(e5.entry.TL, 171.9138, kFourDecimals);
    EXPECT_NEAR(e5.exit.TL, 279.5253, kFourDecimals);
    EXPECT_NEAR(e5.CL, 418.8790, kFourDecimals);
    EXPECT_EQ(e5.W, 0.0);
    EXPECT_EQ(e5.Lc, 0.0);
}

TEST(clothoidCurveElements, AsymmetricTypesWithEqualSidesAreTheSymmetricOnes)
{
    // Type 3 with A1 = A2 is type 2.
    expectShown(type3(60, 100, 200, 100), shown(type2(60, 100, 200)), "type 3 with A1 = A2");
    expectShown(type3(123.4512, 80, 95, 80), shown(type2(123.4512, 80, 95)), "type 3, IA 123.4512");
    // Type 5 whose entry clothoid turns by IA/2 is type 4 (A2 = A1, W shown as 0).
    for (const double IA : {60.0, 150.0}) {
        const double R = 100 / std::sqrt(IA / 57.2957795130823);
        Shown convex = shown(type4(IA, 100));
        convex.W = 0;
        expectShown(type5(IA, 100, R), convex, IA == 60 ? "type 5, IA 60" : "type 5, IA 150");
    }
}

// The alignment of a curve built from its lengths, in a frame with the KA of
// the entry clothoid (or the BC) at the origin, the entry tangent along +x and
// +y to the right; the curve turns right by IA.
struct Built {
    double TL1, TL2, dR1, dR2, Xm1, Xm2, SL;
};

struct Vec {
    long double x, y;
};

Vec along(long double angle) { return {std::cos(angle), std::sin(angle)}; }
Vec rightOf(long double angle) { return {-std::sin(angle), std::cos(angle)}; }
long double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
Vec minus(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }

// Entry clothoid A1 of length L1, an arc of radius R of length Lc, exit
// clothoid A2 of length L2 (A = 0: no clothoid on that side).
Built buildAlignment(double IA, double A1, double L1, double R, double Lc, double A2, double L2)
{
    const long double ia = static_cast<long double>(IA) * std::numbers::pi_v<long double> / 180;
    long double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (A1 != 0)
        exactClothoid(A1, L1, x1, y1);
    if (A2 != 0)
        exactClothoid(A2, L2, x2, y2);
    const long double tau1 = A1 != 0 ? static_cast<long double>(L1) * L1 / (2 * static_cast<long double>(A1) * A1) : 0;
    // The centre of the arc seen from the end of the entry clothoid.
    const Vec centre{x1 - R * std::sin(tau1), y1 + R * std::cos(tau1)};
    // The end of the arc, then the exit clothoid's KA: its local frame runs
    // back from the KA along the reversed exit tangent, turning left.
    const long double arcEnd = tau1 + static_cast<long double>(Lc) / R;
    const Vec fromCentre = rightOf(arcEnd);
    const Vec E{centre.x - R * fromCentre.x, centre.y - R * fromCentre.y};
    const Vec back = along(ia + std::numbers::pi_v<long double>);
    const Vec backRight = rightOf(ia + std::numbers::pi_v<long double>);
    const Vec KA2{E.x - x2 * back.x + y2 * backRight.x, E.y - x2 * back.y + y2 * backRight.y};
    // The IP: the exit tangent through KA2 meets the entry tangent y = 0, TL2
    // back from KA2.
    const Vec exitDir = along(ia);
    const long double TL2 = KA2.y / exitDir.y;
    const Vec IP{KA2.x - TL2 * exitDir.x, 0};
    Built b{};
    b.TL1 = static_cast<double>(IP.x);
    b.TL2 = static_cast<double>(TL2);
    b.dR1 = static_cast<double>(centre.y - R);
    b.Xm1 = static_cast<double>(centre.x);
    const Vec toCentre = minus(centre, KA2);
    b.Xm2 = static_cast<double>(-dot(toCentre, exitDir));
    b.dR2 = static_cast<double>(std::fabs(dot(toCentre, rightOf(ia))) - R);
    // The external secant: from the IP to the middle of the arc.
    const Vec middle = minus(centre, {R * rightOf(tau1 + Lc / (2.0L * R)).x, R * rightOf(tau1 + Lc / (2.0L * R)).y});
    b.SL = static_cast<double>(std::hypot(middle.x - IP.x, middle.y - IP.y));
    return b;
}

void expectBuilt(const ClothoidCurveElements& e, double IA, const char* name)
{
    const Built b = buildAlignment(IA, e.entry.A, e.entry.L, e.R, e.Lc, e.exit.A, e.exit.L);
    EXPECT_NEAR(e.entry.TL, b.TL1, kFourDecimals) << name;
    EXPECT_NEAR(e.exit.TL, b.TL2, kFourDecimals) << name;
    EXPECT_NEAR(e.entry.dR, b.dR1, kFourDecimals) << name;
    EXPECT_NEAR(e.exit.dR, b.dR2, kFourDecimals) << name;
    EXPECT_NEAR(e.entry.Xm, b.Xm1, kFourDecimals) << name;
    EXPECT_NEAR(e.exit.Xm, b.Xm2, kFourDecimals) << name;
}

TEST(simpleCurveElements, OnTheBuiltAlignment)
{
    for (const double IA : {0.5, 25.5, 60.0, 120.0, 179.0}) {
        SimpleCurveElements e{};
        simpleCurveElements(IA, 250, e);
        const Built b = buildAlignment(IA, 0, 0, 250, e.CL, 0, 0);
        EXPECT_NEAR(e.TL, b.TL1, kFourDecimals) << "IA " << IA;
        EXPECT_NEAR(e.TL, b.TL2, kFourDecimals) << "IA " << IA;
        EXPECT_NEAR(e.SL, b.SL, kFourDecimals) << "IA " << IA;
    }
}

TEST(clothoidCurveElements, OnTheBuiltAlignment)
{
    expectBuilt(type2(60, 100, 200), 60, "type 2, IA 60, A 100, R 200");
    expectBuilt(type2(25.5, 80, 300), 25.5, "type 2, IA 25.5, A 80, R 300");
    expectBuilt(type2(120, 150, 120), 120, "type 2, IA 120, A 150, R 120");
    // An arc shorter than its clothoids: Lc negative, shown as computed.
    expectBuilt(type2(20, 100, 200), 20, "type 2, IA 20, A 100, R 200");
    expectBuilt(type3(60, 100, 200, 150), 60, "type 3, IA 60, A1 100, R 200, A2 150");
    expectBuilt(type3(95, 60, 150, 120), 95, "type 3, IA 95, A1 60, R 150, A2 120");
    expectBuilt(type3(40, 200, 90, 50), 40, "type 3, clothoid 1 beyond the series");
    expectBuilt(type4(60, 100), 60, "type 4, IA 60, A 100");
    expectBuilt(type4(150, 80), 150, "type 4, IA 150, A 80");
    expectBuilt(type5(60, 100, 200), 60, "type 5, IA 60, A1 100, R 200");
    // Clothoid 2 turns by 2.79 rad, beyond the series (its tangents 1 and 2 cm off with it).
    expectBuilt(type5(170, 60, 100), 170, "type 5, clothoid 2 beyond the series");
}

TEST(clothoidCurveElements, FailuresAreRunTimeErrors)
{
    struct Case {
        const char* name;
        std::function<void()> run;
        RuntimeError::Number number;
    };
    const Case cases[] = {
        {"type 2, R 0", [] { type2(60, 100, 0); }, RuntimeError::DivisionByZero},
        {"type 3, R 0", [] { type3(60, 100, 0, 150); }, RuntimeError::DivisionByZero},
        {"type 3, IA 0", [] { type3(0, 100, 200, 150); }, RuntimeError::DivisionByZero},
        {"type 4, A 0", [] { type4(60, 0); }, RuntimeError::Overflow},
        {"type 4, IA 0", [] { type4(0, 100); }, RuntimeError::DivisionByZero},
        {"type 5, R 0", [] { type5(60, 100, 0); }, RuntimeError::DivisionByZero},
        {"type 5, entry turning beyond IA", [] { type5(10, 100, 100); }, RuntimeError::InvalidArgument},
        {"type 2 beyond the double range", [] { type2(60, 1e200, 1e-200); }, RuntimeError::Overflow},
    };
    for (const Case& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.name << ": no run-time error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number) << c.name;
        }
    }
}

// Fault: an angle of a half turn or more, or a negative one, gave tangent
// lengths of "*.****", negative lengths or a negative W as results.
TEST(intersectionAngle, OnlyBelowAHalfTurn)
{
    struct Case {
        const char* name;
        double typed;
        bool valid;
        double degrees;
    };
    const Case cases[] = {
        {"zero", 0, true, 0},
        {"60°", 60, true, 60},
        {"just below a half turn", 179.5959, true, 179.99972222},
        {"a half turn", 180, false, 0},
        {"minutes that make a half turn", 179.60, false, 0},
        {"negative", -30, false, 0},
        {"just below zero", -0.0001, false, 0},
        {"beyond 16-bit degrees", 1e10, false, 0},
        {"not a number", std::nan(""), false, 0},
    };
    for (const Case& c : cases) {
        double IA = -1;
        EXPECT_EQ(intersectionAngle(c.typed, IA), c.valid) << c.name;
        if (c.valid) {
            EXPECT_NEAR(IA, c.degrees, 1e-8) << c.name;
        }
    }
}

} // namespace
