// The composite gradient of two slope faces. Independent check: the line
// where the faces meet leaves the corner at the horizontal angle alpha from
// toe line 1 and beta = (360 - theta) - alpha from toe line 2, and rises
// equally on both faces: sin(alpha) / r1 = sin(beta) / r2 (each face rises by
// the distance from its toe line over its run). So
// alpha = atan2(r1 sin psi, r2 + r1 cos psi) with psi = 360 - theta, and the
// run per unit rise along the line is r1 / sin(alpha).

#include "core/runtime_error.h"
#include "heights/composite_gradient.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kDeg = std::numbers::pi / 180;

TEST(compositeGradient, TheWorkedExamples)
{
    struct Case {
        const char* name;
        double theta, i1, i2;
        GradientUnit unit;
        double alpha, beta, gamma;
    } const cases[] = {
        {"split gradients at a right angle", 90, 1, 1, GradientUnit::Split, 135, 135, std::sqrt(2.0)},
        {"slopes of 45 degrees at a right angle", 90, 45, 45, GradientUnit::Angle, 135, 135,
         35 + 15.0 / 60 + 51.803 / 3600},
        {"unequal gradients", 120, 1.5, 2.0, GradientUnit::Split, 133 + 53.0 / 60 + 52.390 / 3600,
         106 + 6.0 / 60 + 7.610 / 3600, 2.08167},
        {"theta above 180", 250, 1.5, 2.0, GradientUnit::Split, 43 + 28.0 / 60 + 7.344 / 3600,
         66 + 31.0 / 60 + 52.656 / 3600, 2.18036},
        {"negative gradients are their magnitudes", 250, -1.5, -2.0, GradientUnit::Split,
         43 + 28.0 / 60 + 7.344 / 3600, 66 + 31.0 / 60 + 52.656 / 3600, 2.18036},
    };
    for (const auto& c : cases) {
        CompositeGradient r;
        compositeGradient(c.theta, c.i1, c.i2, c.unit, r);
        EXPECT_NEAR(r.alpha, c.alpha, 0.0006 / 3600) << c.name;
        EXPECT_NEAR(r.beta, c.beta, 0.0006 / 3600) << c.name;
        EXPECT_NEAR(r.gamma, c.gamma, c.unit == GradientUnit::Angle ? 0.0006 / 3600 : 0.000006) << c.name;
    }
}

TEST(compositeGradient, AgreesWithTheLineThatRisesEquallyOnBothFaces)
{
    for (const double theta : {15.0, 60.0, 90.0, 135.5, 179.0, 181.0, 200.0, 270.0, 330.25, 359.0}) {
        for (const auto& [r1, r2] : {std::pair{1.0, 1.0}, std::pair{0.3, 2.5}, std::pair{1.8, 0.6}}) {
            const double psi = (360 - theta) * kDeg;
            double alpha = std::atan2(r1 * std::sin(psi), r2 + r1 * std::cos(psi)) / kDeg;
            if (alpha < 0)
                alpha += 180;
            CompositeGradient split, angle;
            compositeGradient(theta, r1, r2, GradientUnit::Split, split);
            EXPECT_NEAR(split.alpha, alpha, 1e-9) << theta << ' ' << r1 << ' ' << r2;
            EXPECT_NEAR(split.beta, 360 - theta - alpha, 1e-9) << theta << ' ' << r1 << ' ' << r2;
            EXPECT_NEAR(split.gamma, r1 / std::sin(alpha * kDeg), 1e-9 * split.gamma) << theta << ' ' << r1;
            // The same faces given by their angles of slope.
            compositeGradient(theta, std::atan(1 / r1) / kDeg, std::atan(1 / r2) / kDeg, GradientUnit::Angle, angle);
            EXPECT_NEAR(angle.alpha, split.alpha, 1e-9) << theta;
            EXPECT_NEAR(angle.gamma, std::atan(1 / split.gamma) / kDeg, 1e-9) << theta;
        }
    }
}

// With toe lines in one line the faces meet nowhere: the sine of the angle
// between them is zero in exact arithmetic, a few 1e-15 with the stored radian
// constant, which once gave a gradient of 1.6e15.
TEST(compositeGradient, ToeLinesInOneLineAndFlatSlopesRaiseTheRunTimeErrors)
{
    struct Case {
        const char* name;
        double theta, i1, i2;
        GradientUnit unit;
        RuntimeError::Number number;
    } const cases[] = {
        {"theta 0 (a blank field)", 0, 1.5, 2, GradientUnit::Split, RuntimeError::DivisionByZero},
        {"theta 180", 180, 1.5, 2, GradientUnit::Split, RuntimeError::DivisionByZero},
        {"theta 360", 360, 1.5, 2, GradientUnit::Split, RuntimeError::DivisionByZero},
        {"theta 540", 540, 1, 1, GradientUnit::Angle, RuntimeError::DivisionByZero},
        {"a slope angle of 0", 90, 0, 30, GradientUnit::Angle, RuntimeError::DivisionByZero},
        {"two vertical faces: 0 / 0", 90, 0, 0, GradientUnit::Split, RuntimeError::Overflow},
        {"beyond the double range", 90, 1e300, 1e300, GradientUnit::Split, RuntimeError::Overflow},
    };
    for (const auto& c : cases) {
        CompositeGradient r{-1, -1, -1};
        try {
            compositeGradient(c.theta, c.i1, c.i2, c.unit, r);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number) << c.name;
        }
        EXPECT_EQ(r.alpha, -1) << c.name;
    }
}

} // namespace
