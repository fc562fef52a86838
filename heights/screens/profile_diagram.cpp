#include "heights/screens/profile_diagram.h"

#include "core/screens/sketch.h"

#include <QPolygonF>

ProfileDiagram::ProfileDiagram(QWidget* parent) : FittedSketch(QSizeF(320, 106), parent) {}

void ProfileDiagram::draw(Sketch& sketch) const
{
    using Stroke = Sketch::Stroke;
    // A crest: grade i1 rises to the IP, grade i2 falls from it; the curve
    // runs from half the curve length before the IP to half after it.
    const QPointF start(8, 94), ip(160, 18), end(312, 86);
    const QPointF bvc = start + (ip - start) * 0.5, evc = ip + (end - ip) * 0.5;

    sketch.line(start, bvc);
    sketch.line(evc, end);
    sketch.line(bvc, ip, Stroke::Constructed);
    sketch.line(ip, evc, Stroke::Constructed);
    // The parabola tangent to both grades is the quadratic curve through their
    // meeting point.
    QPolygonF curve;
    for (int k = 0; k <= 24; ++k) {
        const double t = k / 24.0;
        curve << bvc * ((1 - t) * (1 - t)) + ip * (2 * t * (1 - t)) + evc * (t * t);
    }
    sketch.polyline(curve);

    // The offset y of the curve below the grade line, at the IP where it is
    // largest, down to the planned height.
    const QPointF planned = (bvc + ip * 2 + evc) / 4;
    sketch.dimension(QPolygonF{ip, planned}, "y", 9, -2);
    sketch.point(planned, true);

    sketch.label(QPointF(44, 64), "i1");
    sketch.label(QPointF(278, 58), "i2");
    sketch.label(ip, "IP", 0, -12);
    sketch.label(planned, "計画高", 0, 16);
    sketch.dimension(QPolygonF{QPointF(bvc.x(), 100), QPointF(evc.x(), 100)}, "VCL", 0, -8);
    sketch.line(bvc, QPointF(bvc.x(), 103), Stroke::Constructed);
    sketch.line(evc, QPointF(evc.x(), 103), Stroke::Constructed);
}
