#include "heights/screens/elevation_diagram.h"

#include "heights/screens/diagram_canvas.h"

#include <QLineF>

ElevationDiagram::ElevationDiagram(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

namespace {

// The angle of the line from a to b on the screen, counter-clockwise from the
// right.
double screenAngle(QPointF a, QPointF b) { return QLineF(a, b).angle(); }

// A mark on a station's pole, named on the side away from the other station.
void mark(DiagramCanvas& canvas, QPointF at, const QString& name, bool left)
{
    canvas.line(at - QPointF(3, 0), at + QPointF(3, 0));
    canvas.label(at + QPointF(left ? -5 : 5, 0), name, Qt::AlignVCenter | (left ? Qt::AlignRight : Qt::AlignLeft));
}

} // namespace

void ElevationDiagram::paintEvent(QPaintEvent*)
{
    // Station 1 low on the left, station 2 high on the right; the heights on
    // the poles are drawn far larger than the distance, as in a field sketch,
    // in the order of a usual set-up: the distance meter above the theodolite
    // at station 1, the target above the reflector at station 2.
    const QPointF ground1(34, 146), ground2(164, 84);
    const QPointF g(34, 92), i1(34, 112), f1(34, 128);
    const QPointF f2(164, 30), m(164, 48), i2(164, 66);
    DiagramCanvas canvas(this, QSizeF(210, 150));

    canvas.line(QPointF(8, 146), QPointF(60, 146));
    canvas.line(QPointF(140, 84), QPointF(190, 84));
    canvas.line(ground1, QPointF(34, 84));
    canvas.line(ground2, QPointF(164, 22));
    mark(canvas, g, "g", true);
    mark(canvas, i1, "i1", true);
    mark(canvas, f1, "f1", true);
    mark(canvas, f2, "f2", false);
    mark(canvas, m, "m", false);
    mark(canvas, i2, "i2", false);

    // The distance line and the two sight lines.
    canvas.line(g, m, diagram::kData);
    canvas.label(g + (m - g) * 0.3 - QPointF(0, 3), "D", Qt::AlignBottom | Qt::AlignRight);
    canvas.line(i1, f2, diagram::kConstruction, Qt::DashLine);
    canvas.line(i2, f1, diagram::kConstruction, Qt::DashLine);

    // Angles from the horizontal: V1' and V1 rising at station 1, V2' and V2
    // falling at station 2, each named just past the end of its arc where the
    // lines leave room.
    const struct {
        QPointF vertex, to;
        double radius;
        const char* name;
        QPointF label;
        Qt::Alignment alignment;
    } angles[] = {
        {g, m, 20, "V1'", g + QPointF(34, 1), Qt::AlignTop | Qt::AlignLeft},
        {i1, f2, 30, "V1", i1 + QPointF(32, 2), Qt::AlignTop | Qt::AlignLeft},
        {m, g, 20, "V2'", m - QPointF(22, 6), Qt::AlignBottom | Qt::AlignRight},
        {i2, f1, 30, "V2", i2 + QPointF(-32, 2), Qt::AlignTop | Qt::AlignRight},
    };
    for (const auto& a : angles) {
        const bool rightwards = a.to.x() > a.vertex.x();
        canvas.line(a.vertex, a.vertex + QPointF(rightwards ? a.radius + 6 : -a.radius - 6, 0), diagram::kConstruction,
                    Qt::DotLine);
        const double start = rightwards ? 0 : 180;
        canvas.angle(a.vertex, a.radius, start, screenAngle(a.vertex, a.to) - start);
        canvas.label(a.label, a.name, a.alignment, diagram::kResult);
    }

    // The height difference between the grounds of the stations.
    canvas.line(QPointF(60, 146), QPointF(200, 146), diagram::kConstruction, Qt::DotLine);
    canvas.dimension(QPointF(198, 146), QPointF(198, 84), "", diagram::kResult);
    canvas.label(QPointF(194, 115), "dh1", Qt::AlignBottom | Qt::AlignRight, diagram::kResult);
    canvas.label(QPointF(194, 115), "dh2", Qt::AlignTop | Qt::AlignRight, diagram::kResult);
}
