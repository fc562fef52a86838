#include "road/screens/element_sketch.h"

#include <QPolygonF>

QPointF ElementSketch::point(double dL) const
{
    double X = 0.0, Y = 0.0, T = 0.0;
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
    return Sketch::towards(point(dL), tangent(dL) + 90.0, length);
}

void ElementSketch::draw(double from, double to) const
{
    constexpr int kSteps = 60;
    QPolygonF points;
    for (int i = 0; i <= kSteps; ++i)
        points << point(from + (to - from) * i / kSteps);
    sketch_.polyline(points);
}

void ElementSketch::tangentLine(double dL, double before, double after) const
{
    const QPointF p = point(dL);
    const double t = tangent(dL);
    sketch_.line(Sketch::towards(p, t, -before), Sketch::towards(p, t, after), Sketch::Stroke::Constructed);
}

void ElementSketch::basePoint(const QString& name) const
{
    const QPointF p = point(0.0);
    sketch_.direction(p, base_.T, "Ｔ");
    sketch_.point(p);
    sketch_.label(Sketch::towards(p, base_.T + 90.0, 16), name);
}

KitenYouso sketchElement(Youso kind)
{
    switch (kind) {
    case Youso::Tankyoku:
        return {Youso::Tankyoku, 170.0, 0.0, -225.0, 60.0, 40.0};
    case Youso::Kurosoido:
        return {Youso::Kurosoido, 150.0, 0.0, -225.0, 60.0, 40.0};
    case Youso::Tyokusen:
        break;
    }
    return {Youso::Tyokusen, 0.0, 0.0, -205.0, 70.0, 60.0};
}
