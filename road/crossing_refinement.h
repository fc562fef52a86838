#pragma once
// The refinement of a crossing that the chord search found: where the tangents
// of the two curves at their current points meet, each point moves along its
// curve by its signed distance to that meeting point (Newton's method on the
// two curves), until both distances are below 1e-7 m. The meeting point is
// found in vector form (lineMeet), so no tangent direction is an exception.
//
// Each curve's parameter is held in a bracket (a clothoid's within its KA and
// KE): a step that would leave the bracket goes halfway to the bracket's end
// instead. So a crossing at the KA or the KE of a clothoid is reached from
// inside and the points never run off the curves; a crossing that has not
// settled within 100 steps is reported as unsettled, with the last steps, so
// that the caller can tell one held at a bracket's end by steps that point out
// of it (the curves meet beyond that end).

// The distance (metres) from each point to the tangents' meeting point below
// which a crossing has settled.
inline constexpr double kSettledWithin = 1e-7;

// A point of a curve: X, Y (metres), the unit vector (dX, dY) of its forward
// tangent and the tangent's direction T (degrees, 0 <= T < 360).
struct CurvePoint {
    double X = 0.0, Y = 0.0;
    double dX = 1.0, dY = 0.0;
    double T = 0.0;
};

// A curve whose points are found by a parameter: the length along it (metres).
class CrossingCurve {
public:
    virtual ~CrossingCurve() = default;
    virtual CurvePoint at(double p) const = 0;
};

// A clothoid of parameter A (metres; only A² enters) turning to the side s
// (+1 right, -1 left) from its KA (X0, Y0) with the tangent direction T there
// (degrees), by KurosoidoTen in the unsigned chord mode; p is the length from
// the KA.
class ClothoidCurve final : public CrossingCurve {
public:
    ClothoidCurve(double A, int s, double X0, double Y0, double T) : A_(A), s_(s), X0_(X0), Y0_(Y0), T_(T) {}
    CurvePoint at(double p) const override;

private:
    double A_;
    int s_;
    double X0_, Y0_, T_;
};

// A circle of centre (MX, MY) and radius MR (metres, above 0); p is the arc
// from its north point (direction angle 0 from the centre), clockwise.
class CircleCurve final : public CrossingCurve {
public:
    CircleCurve(double MX, double MY, double MR) : MX_(MX), MY_(MY), MR_(MR) {}
    CurvePoint at(double p) const override;

private:
    double MX_, MY_, MR_;
};

// The straight line from P1 (X1, Y1) towards P2 (X2, Y2) (metres, apart); p is
// the distance from P1.
class LineCurve final : public CrossingCurve {
public:
    LineCurve(double X1, double Y1, double X2, double Y2);
    CurvePoint at(double p) const override;
    // The parameter of the foot of (X, Y) on the line.
    double parameterOf(double X, double Y) const;

private:
    double X1_, Y1_;
    CurvePoint direction_;
};

// The range a parameter is held in (metres); either end may be infinite.
struct Bracket {
    double lo, hi;
};

struct Refinement {
    bool settled = false;
    double p1 = 0.0, p2 = 0.0; // the parameters reached
    double d1 = 0.0, d2 = 0.0; // the signed steps from them to the tangents' meeting point
    CurvePoint first, second;  // the points at them
    double X = 0.0, Y = 0.0;   // where their tangents meet (metres)
};

// Refines the crossing of first and second from the parameters start1 and
// start2, held in bracket1 and bracket2. Run-time errors of the curves'
// points (overflow far out) are raised.
Refinement refineCrossing(const CrossingCurve& first, double start1, Bracket bracket1, const CrossingCurve& second,
                          double start2, Bracket bracket2);
