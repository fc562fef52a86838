// The planned height on two grades joined by a vertical curve, and the radius
// of the curve. The IP of the cases lies at chainage 100, height 50, with a
// curve of 60 m (from chainage 70 to 130) unless a case says otherwise.

#include "core/runtime_error.h"
#include "heights/bas_RD_JyudanPlan.h"

#include <gtest/gtest.h>

namespace {

TEST(JyudanKeisan, GradeLineOffsetAndPlannedHeight)
{
    struct Case {
        const char* name;
        double i1, i2, TD;
        double G, Y, H;
        bool onCurve;
    } const cases[] = {
        {"crest, before the IP", 2, -3, 90, 49.8, 0.1666666666666667, 49.6333333333333333, true},
        {"sag, before the IP: the curve lies above the grades", -2, 3, 90, 50.2, -0.1666666666666667,
         50.3666666666666667, true},
        {"at the IP: the largest offset, VCL x (i1 - i2) / 800", 2, -3, 100, 50, 0.375, 49.625, true},
        {"at the start of the curve", 2, -3, 70, 49.4, 0, 49.4, true},
        {"exactly at the end of the curve", 2, -3, 130, 49.1, 0, 49.1, true},
        {"beyond the end of the curve", 2, -3, 140, 48.8, 0, 48.8, false},
        {"before the start of the curve", 2, -3, 40, 48.8, 0, 48.8, false},
        {"equal grades: a straight line, no offset", 1.5, 1.5, 110, 50.15, 0, 50.15, true},
    };
    for (const auto& c : cases) {
        JyudanPoint p;
        JyudanKeisan(c.i1, 100, 50, c.i2, 60, c.TD, p);
        EXPECT_NEAR(p.G, c.G, 1e-12) << c.name;
        EXPECT_NEAR(p.Y, c.Y, 1e-12) << c.name;
        EXPECT_NEAR(p.H, c.H, 1e-12) << c.name;
        EXPECT_EQ(p.onCurve, c.onCurve) << c.name;
    }
}

// The curve as surveyors set it out from its start (BVC): height
// E(x) = E_BVC + g1 x + (g2 - g1) x^2 / (2 VCL) at x metres past the BVC, with
// the grades as fractions.
TEST(JyudanKeisan, AgreesWithTheCurveSetOutFromItsStart)
{
    const double i1 = 3.25, i2 = -1.75, TD0 = 1234.5, FH0 = 87.25, VCL = 80;
    const double g1 = i1 / 100, g2 = i2 / 100, bvc = TD0 - VCL / 2, Ebvc = FH0 - g1 * VCL / 2;
    for (double x = 0; x <= VCL; x += 7.3) {
        const double E = Ebvc + g1 * x + (g2 - g1) * x * x / (2 * VCL);
        JyudanPoint p;
        JyudanKeisan(i1, TD0, FH0, i2, VCL, bvc + x, p);
        EXPECT_TRUE(p.onCurve) << x;
        EXPECT_NEAR(p.H, E, 1e-9) << x;
    }
}

TEST(JyudanKeisan, ValuesBeyondTheDoubleRangeRaiseOverflow)
{
    JyudanPoint p;
    try {
        JyudanKeisan(1e308, 0, 0, -1e308, 1e300, -1e300, p);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), RuntimeError::Overflow);
    }
}

TEST(JyudanVCR, RadiusOfTheCurve)
{
    struct Case {
        const char* name;
        double i1, i2, VCL, R;
    } const cases[] = {
        {"crest", 2, -3, 60, 1200},
        {"sag, the same radius", -2, 3, 60, 1200},
        {"no curve length", 2, -3, 0, 0},
        {"a negative length is taken as its size", 1, 0.5, -50, 10000},
    };
    for (const auto& c : cases) {
        double R = -1;
        JyudanVCR(c.i1, c.i2, c.VCL, R);
        EXPECT_NEAR(R, c.R, 1e-9) << c.name;
    }
}

TEST(JyudanVCR, EqualGradesRaiseDivisionByZero)
{
    struct Case {
        const char* name;
        double VCL;
        RuntimeError::Number number;
    } const cases[] = {
        {"with a curve length", 60, RuntimeError::DivisionByZero},
        {"without one: 0 / 0", 0, RuntimeError::Overflow},
    };
    for (const auto& c : cases) {
        double R = -1;
        try {
            JyudanVCR(2.5, 2.5, c.VCL, R);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number) << c.name;
        }
        EXPECT_EQ(R, -1) << c.name;
    }
}

} // namespace
