/*
 * Draws one centreline element of a fixed example size into a Sketch and gives the points a
 * diagram needs on it. elementOf sets a fixed base element for each kind. Each point and tangent
 * comes from running elementPoint from that base over a signed distance dL, and sketchPoint then
 * turns the plane coordinates into sketch units. drawElement samples the element through
 * besideLine at zero offset, adds the dashed tangent of a curve or clothoid, then marks the base
 * point with its direction and name. All drawing goes into the Sketch given to the constructor,
 * which must outlive the object.
 */
#include "road/screens/element_sketch.h"

#include "road/screens/element_kind.h"

namespace {

// A straight, and any value outside the three cases, leaves the switch and gets the straight's
// base from the return after it.
KitenYouso elementOf(Youso kind)
{
    switch (kind) {
    case Youso::Tankyoku:
        return {Youso::Tankyoku, 320.0, 0.0, -235.0, 130.0, 40.0};
    case Youso::Kurosoido:
        return {Youso::Kurosoido, 190.0, 0.0, -235.0, 130.0, 30.0};
    case Youso::Tyokusen:
        break;
    }
    return {Youso::Tyokusen, 0.0, 0.0, -205.0, 110.0, 55.0};
}

} // namespace

ElementSketch::ElementSketch(Sketch& sketch, Youso kind) : sketch_(sketch), kind_(kind), base_(elementOf(kind)) {}

// A straight gets 400 by 260; every other kind gets the larger 440 by 290.
QSize ElementSketch::sketchSize(Youso kind) { return kind == Youso::Tyokusen ? QSize(400, 260) : QSize(440, 290); }

QPointF ElementSketch::point(double dL) const
{
    double X = 0.0, Y = 0.0, T = 0.0;
    // elementPoint runs again on each call, so point and tangent at the same dL each compute it;
    // only the point is converted to sketch units.
    elementPoint(base_, dL, X, Y, T);
    return sketchPoint(X, Y);
}

double ElementSketch::tangent(double dL) const
{
    double X = 0.0, Y = 0.0, T = 0.0;
    elementPoint(base_, dL, X, Y, T);
    return T;
}

QPointF ElementSketch::beside(double dL, double length) const
{
    // T counts clockwise from north, so T + 90 turns to the right of the direction of travel: a
    // positive length lies right, a negative one left.
    return Sketch::towards(point(dL), tangent(dL) + 90.0, length);
}

QPolygonF ElementSketch::besideLine(double from, double to, double length) const
{
    // 61 points, both ends included: from 0 to 250 they lie 250 / 60, about 4.17 units, apart
    // along the element.
    constexpr int kSteps = 60;
    QPolygonF points;
    for (int i = 0; i <= kSteps; ++i)
        points << beside(from + (to - from) * i / kSteps, length);
    return points;
}

void ElementSketch::drawElement() const
{
    switch (kind_) {
    case Youso::Tyokusen:
        // The straight starts 40 units behind its base point, so the line visibly runs through
        // that point; the curves start at it.
        sketch_.polyline(besideLine(-40.0, 260.0, 0.0));
        break;
    case Youso::Tankyoku:
        // The simple curve's dashed tangent runs only 60 units behind the base point; the
        // clothoid's also runs 60 units ahead, where the curve leaves it.
        tangentLine(0.0, 60.0, 0.0);
        sketch_.polyline(besideLine(0.0, 250.0, 0.0));
        break;
    case Youso::Kurosoido:
        tangentLine(0.0, 60.0, 60.0);
        sketch_.polyline(besideLine(0.0, 250.0, 0.0));
        break;
    }
    const QPointF p = point(0.0);
    sketch_.direction(p, base_.T, "Ｔ");
    sketch_.point(p);
    // The name stands 18 units to the right of the base point, square to T.
    sketch_.label(Sketch::towards(p, base_.T + 90.0, 18), basePointName(kind_));
}

void ElementSketch::tangentLine(double dL, double before, double after) const
{
    const QPointF p = point(dL);
    const double t = tangent(dL);
    sketch_.line(Sketch::towards(p, t, -before), Sketch::towards(p, t, after), Sketch::Stroke::Constructed);
}

void ElementSketch::notes(const QString& rules) const
{
    const QString turning = turningRule(kind_);
    // Right-aligned 8 units in from the right edge and 6 down; when turningRule gives an empty
    // text, only rules is shown.
    sketch_.note({sketch_.size().width() - 8, 6}, turning.isEmpty() ? rules : turning + '\n' + rules, Qt::AlignRight);
}
