#include "heights/screens/elevation_diagram.h"

#include "core/screens/sketch.h"

#include <QLineF>

ElevationDiagram::ElevationDiagram(QWidget* parent) : FittedSketch(QSizeF(210, 150), parent) {}

namespace {

// The bearing of the line from a to b: degrees clockwise from up.
double bearing(QPointF a, QPointF b) { return 90.0 - QLineF(a, b).angle(); }

// A mark on a station's pole, named on the side away from the other station.
void mark(Sketch& sketch, QPointF at, const QString& name, bool left)
{
    sketch.line(at - QPointF(3, 0), at + QPointF(3, 0));
    sketch.label(at, name, left ? -10 : 10, 0);
}

} // namespace

void ElevationDiagram::draw(Sketch& sketch) const
{
    using Stroke = Sketch::Stroke;
    // Station 1 low on the left, station 2 high on the right; the heights on
    // the poles are drawn far larger than the distance, as in a field sketch,
    // in the order of a usual set-up: the distance meter above the theodolite
    // at station 1, the target above the reflector at station 2.
    const QPointF ground1(34, 146), ground2(164, 84);
    const QPointF g(34, 92), i1(34, 112), f1(34, 128);
    const QPointF f2(164, 30), m(164, 48), i2(164, 66);

    sketch.line(QPointF(8, 146), QPointF(60, 146));
    sketch.line(QPointF(140, 84), QPointF(190, 84));
    sketch.line(ground1, QPointF(34, 84));
    sketch.line(ground2, QPointF(164, 22));
    mark(sketch, g, "g", true);
    mark(sketch, i1, "i1", true);
    mark(sketch, f1, "f1", true);
    mark(sketch, f2, "f2", false);
    mark(sketch, m, "m", false);
    mark(sketch, i2, "i2", false);

    // The distance line and the two sight lines.
    sketch.line(g, m);
    sketch.label(g + (m - g) * 0.3, "D", -5, -9);
    sketch.line(i1, f2, Stroke::Constructed);
    sketch.line(i2, f1, Stroke::Constructed);

    // Angles from the horizontal: V1' and V1 rising at station 1, V2' and V2
    // falling at station 2, each named just past the end of its arc where the
    // lines leave room.
    const struct {
        QPointF vertex, to;
        double radius;
        const char* name;
        QPointF label; // the centre of the name, from the vertex
    } angles[] = {
        {g, m, 20, "V1'", {42, 8}},
        {i1, f2, 30, "V1", {40, 9}},
        {m, g, 20, "V2'", {-30, -10}},
        {i2, f1, 30, "V2", {-40, 8}},
    };
    for (const auto& a : angles) {
        const bool rightwards = a.to.x() > a.vertex.x();
        const double horizontal = rightwards ? 90 : 270, line = bearing(a.vertex, a.to);
        sketch.line(a.vertex, a.vertex + QPointF(rightwards ? a.radius + 6 : -a.radius - 6, 0), Stroke::Constructed);
        // Clockwise from the line to the horizontal, both to the right (the
        // line rising) and to the left (the line falling).
        sketch.arc(a.vertex, a.radius, line, horizontal, Stroke::Offset);
        sketch.label(a.vertex + a.label, a.name, 0, 0, Stroke::Offset);
    }

    // The height difference between the grounds of the stations.
    sketch.line(QPointF(60, 146), QPointF(200, 146), Stroke::Constructed);
    sketch.dimension(QPolygonF{QPointF(196, 146), QPointF(196, 84)}, "dh1\ndh2", -15, 0);
}
