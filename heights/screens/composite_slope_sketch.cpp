#include "heights/screens/composite_slope_sketch.h"

#include "core/screens/sketch.h"

CompositeSlopeSketch::CompositeSlopeSketch(QWidget* parent) : FittedSketch(QSizeF(200, 120), parent)
{
    setMinimumSize(150, 110);
}

namespace {

// An edge of length from the corner at bearing, with short ticks across its
// face (on the side faceSide degrees clockwise from it), the way slopes are
// marked on a plan.
void edge(Sketch& sketch, QPointF corner, double bearing, double length, double faceSide)
{
    sketch.line(corner, Sketch::towards(corner, bearing, length));
    for (double along = 18; along <= length; along += 12) {
        const QPointF foot = Sketch::towards(corner, bearing, along);
        sketch.line(foot, Sketch::towards(foot, bearing + faceSide, along == 18 ? 5 : 9), Sketch::Stroke::Offset);
    }
}

} // namespace

void CompositeSlopeSketch::draw(Sketch& sketch) const
{
    using Stroke = Sketch::Stroke;
    // Bearings clockwise from up. Edge 1 runs to the left of the corner, edge 2
    // at theta = 120 degrees from it; the faces lie beyond them, and the line
    // where they meet leaves the corner at alpha from edge 1 and beta from
    // edge 2.
    const double edge1 = 270, edge2 = 30, meet = 134;
    const QPointF corner(104, 58);

    edge(sketch, corner, edge1, 84, -90);
    edge(sketch, corner, edge2, 54, 90);
    sketch.line(corner, Sketch::towards(corner, meet, 76), Stroke::Constructed);

    sketch.arc(corner, 16, edge1, edge2 + 360);
    sketch.arc(corner, 24, meet, edge1, Stroke::Constructed);
    sketch.arc(corner, 32, edge2, meet, Stroke::Constructed);
    sketch.label(Sketch::towards(corner, (edge1 + edge2 + 360) / 2, 25), "θ");
    sketch.label(Sketch::towards(corner, (meet + edge1) / 2, 33), "α", 0, 0, Stroke::Constructed);
    sketch.label(Sketch::towards(corner, (edge2 + meet) / 2, 41), "β", 0, 0, Stroke::Constructed);
    sketch.label(Sketch::towards(corner, 244, 70), "i1");
    sketch.label(Sketch::towards(corner, 78, 56), "i2");
    sketch.label(Sketch::towards(corner, meet, 76), "γ", 8, 2, Stroke::Constructed);
}
