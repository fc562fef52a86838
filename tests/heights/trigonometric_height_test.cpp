// Trigonometric heights. Independent check: the sighted point found by walking
// the slope distance along the line of sight in coordinates (chainage across,
// height up), from the instrument to the target, then down the target height.

#include "core/runtime_error.h"
#include "heights/trigonometric_height.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

TEST(trigonometricHeight, TheWorkedExample)
{
    TrigHeight p;
    // The angle is given here in decimal degrees, 5 + 4/60 + 23/3600 = 5.07306°, not in the d.mmss
    // the screen takes.
    trigonometricHeight(100, 50, 1.5, 5 + 4.0 / 60 + 23.0 / 3600, 100, 1.6, p);
    EXPECT_NEAR(p.S, 99.608276, 1e-6);
    EXPECT_NEAR(p.dH, 8.742588, 1e-6);
    // Z = 100²·0.867 / 12 740 000 = 0.000681. H2 = 50 + 8.742588 + 0.000681, so Z is counted in H2
    // but not in dH.
    EXPECT_NEAR(p.Z, 0.000681, 1e-6);
    EXPECT_NEAR(p.TD2, 199.608276, 1e-6);
    EXPECT_NEAR(p.H2, 58.743268, 1e-6);
}

TEST(trigonometricHeight, AgreesWithTheSightWalkedInCoordinates)
{
    struct Case {
        const char* name;
        double TD0, H0, I, V, D, F;
    } const cases[] = {
        {"level sight", 0, 10, 1.5, 0, 250, 1.5},
        {"looking up a long way", 1200.5, 312.25, 1.55, 12.5, 1500, 2.1},
        {"looking down: dH negative, Z still added", 35, 80, 1.45, -8.25, 420, 1.3},
        {"straight up", 0, 0, 1.5, 90, 30, 0},
    };
    for (const auto& c : cases) {
        const double v = c.V * std::numbers::pi / 180;
        const double across = c.TD0 + c.D * std::cos(v);
        const double up = c.H0 + c.I + c.D * std::sin(v) - c.F;
        const double Z = c.D * c.D * (1 - 0.133) / (2 * 6370000);
        TrigHeight p;
        trigonometricHeight(c.TD0, c.H0, c.I, c.V, c.D, c.F, p);
        EXPECT_NEAR(p.TD2, across, 1e-9) << c.name;
        // H2 adds Z on top of the walked height, while dH below is the walked rise alone.
        EXPECT_NEAR(p.H2, up + Z, 1e-9) << c.name;
        EXPECT_NEAR(p.Z, Z, 1e-12) << c.name;
        // Z depends only on D², so it stays positive even when the sight looks down.
        EXPECT_GE(p.Z, 0) << c.name;
        EXPECT_NEAR(p.S, across - c.TD0, 1e-9) << c.name;
        EXPECT_NEAR(p.dH, up - c.H0, 1e-9) << c.name;
    }
}

TEST(trigonometricHeight, ValuesBeyondTheDoubleRangeRaiseOverflowAndChangeNothing)
{
    TrigHeight p;
    p.H2 = -1;
    // Each call carries a value past the double range: 1e200 squared, or 1e308 alongside 1.7e308.
    EXPECT_THROW(trigonometricHeight(0, 0, 0, 0, 1e200, 0, p), RuntimeError);
    EXPECT_THROW(trigonometricHeight(1.7e308, 0, 0, 0, 1e308, 0, p), RuntimeError);
    // H2 is still −1, so a throwing call leaves p untouched.
    EXPECT_EQ(p.H2, -1);
}

} // namespace
