#include "heights/screens/composite_slope_sketch.h"

#include "heights/screens/diagram_canvas.h"

#include <QLineF>

CompositeSlopeSketch::CompositeSlopeSketch(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setMinimumSize(150, 110);
}

namespace {

// The point at length from p in the direction angle (degrees, counter-clockwise
// from the right; the box's y grows downwards).
QPointF towards(QPointF p, double angle, double length)
{
    const QLineF line = QLineF::fromPolar(length, angle);
    return p + QPointF(line.dx(), line.dy());
}

// An edge of length from the corner, with short ticks across its face (on the
// side faceSide degrees from it), the way slopes are marked on a plan.
void edge(DiagramCanvas& canvas, QPointF corner, double edgeAngle, double length, double faceSide)
{
    canvas.line(corner, towards(corner, edgeAngle, length));
    for (double along = 18; along <= length; along += 12) {
        const QPointF foot = towards(corner, edgeAngle, along);
        canvas.line(foot, towards(foot, edgeAngle + faceSide, along == 18 ? 5 : 9), diagram::kConstruction);
    }
}

} // namespace

void CompositeSlopeSketch::paintEvent(QPaintEvent*)
{
    // Edge 1 runs to the left of the corner, edge 2 at theta = 120 degrees from
    // it; the faces lie beyond them, and the line where they meet leaves the
    // corner at alpha from edge 1 and beta from edge 2.
    const double edge1 = 180, edge2 = 60, meet = 316;
    const QPointF corner(104, 58);
    DiagramCanvas canvas(this, QSizeF(200, 120));

    edge(canvas, corner, edge1, 84, 90);
    edge(canvas, corner, edge2, 54, -90);
    canvas.line(corner, towards(corner, meet, 76), diagram::kResult);

    canvas.angle(corner, 16, edge2, edge1 - edge2, "θ", diagram::kData);
    canvas.angle(corner, 24, edge1, meet - edge1, "α");
    canvas.angle(corner, 32, meet, edge2 + 360 - meet, "β");
    canvas.label(towards(corner, 206, 70), "i1", Qt::AlignCenter);
    canvas.label(towards(corner, 12, 56), "i2", Qt::AlignCenter);
    canvas.label(towards(corner, meet, 70) + QPointF(4, 0), "γ", Qt::AlignBottom | Qt::AlignLeft, diagram::kResult);
}
