/*
 * Draws diagram sketches in sketch units scaled by scale_ pixels each. Every drawing call maps its
 * points through at(), and line, polyline and arc set the pen from the stroke kind. The composite
 * shapes (dimension, direction) are built from line, arc and label. Bearings are degrees clockwise
 * from north, with y growing downwards.
 */
#include "core/screens/sketch.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QtMath>
#include <cmath>

namespace {

QColor colourOf(Sketch::Stroke stroke)
{
    // Element has no colour of its own and falls out of the switch to black.
    switch (stroke) {
    case Sketch::Stroke::Constructed:
        return {0, 90, 200};
    case Sketch::Stroke::Offset:
        return {0, 120, 0};
    case Sketch::Stroke::Element:
        break;
    }
    return Qt::black;
}

// Qt's angles: degrees counter-clockwise from east.
double qtAngle(double bearing) { return 90.0 - bearing; }

} // namespace

Sketch::Sketch(QPainter& painter, double scale) : painter_(painter), scale_(scale)
{
    painter_.setRenderHint(QPainter::Antialiasing);
}

QPointF Sketch::towards(QPointF p, double bearing, double length)
{
    const double b = qDegreesToRadians(bearing);
    // With y downwards, north is negative y: bearing 0 gives (0, -length) and bearing 90 gives
    // (length, 0).
    return p + QPointF(std::sin(b), -std::cos(b)) * length;
}

void Sketch::setStroke(Stroke stroke, double width)
{
    // The width is in sketch units, so lines thicken with the scale.
    QPen pen(colourOf(stroke), width * scale_);
    if (stroke == Stroke::Constructed)
        pen.setStyle(Qt::DashLine);
    painter_.setPen(pen);
    // Clears the brush so that later shapes are drawn unfilled.
    painter_.setBrush(Qt::NoBrush);
}

void Sketch::line(QPointF a, QPointF b, Stroke stroke)
{
    setStroke(stroke, stroke == Stroke::Element ? 2.0 : 1.2);
    painter_.drawLine(at(a), at(b));
}

void Sketch::polyline(const QPolygonF& points, Stroke stroke)
{
    setStroke(stroke, stroke == Stroke::Element ? 2.0 : 1.2);
    QPolygonF scaled;
    for (const QPointF& p : points)
        scaled << at(p);
    painter_.drawPolyline(scaled);
}

void Sketch::arc(QPointF centre, double radius, double from, double to, Stroke stroke)
{
    setStroke(stroke, stroke == Stroke::Element ? 2.0 : 1.2);
    // The clockwise sweep always lies between 0 and 360: from 350 to 10 gives (10 - 350 + 720) mod
    // 360 = 20.
    const double sweep = std::fmod(to - from + 720.0, 360.0);
    const QRectF box(at(centre - QPointF(radius, radius)), at(centre + QPointF(radius, radius)));
    // Qt measures in sixteenths of a degree, counter-clockwise for positive values, so the sweep
    // is negated to run clockwise.
    painter_.drawArc(box, qRound(qtAngle(from) * 16), -qRound(sweep * 16));
}

void Sketch::point(QPointF p, bool found)
{
    painter_.setPen(QPen(found ? Qt::red : Qt::black, 1.5 * scale_));
    painter_.setBrush(found ? QBrush(Qt::red) : QBrush(Qt::white));
    // The radius is 3.5 sketch units, scaled like the lines.
    painter_.drawEllipse(at(p), 3.5 * scale_, 3.5 * scale_);
    painter_.setBrush(Qt::NoBrush);
}

void Sketch::label(QPointF p, const QString& text, double dx, double dy, Stroke stroke)
{
    painter_.setPen(colourOf(stroke));
    const QPointF centre = at(p + QPointF(dx, dy));
    // A 400 × 200 pixel box centred on the point, unscaled, holds the text without wrapping it to
    // the point's size.
    const QRectF box(centre - QPointF(200, 100), QSizeF(400, 200));
    painter_.drawText(box, Qt::AlignCenter, text);
}

void Sketch::note(QPointF at, const QString& text)
{
    painter_.setPen(Qt::black);
    // this->at is the member function, because the parameter at hides it.
    painter_.drawText(QRectF(this->at(at), QSizeF(2000, 1000)), Qt::AlignLeft | Qt::AlignTop, text);
}

void Sketch::dimension(QPointF a, QPointF b, const QString& text, double dx, double dy)
{
    line(a, b, Stroke::Offset);
    const QLineF along(b, a);
    // For each end, back is the line pointing from that tip towards the other end, so the arrow
    // arms lie along the dimension.
    for (const auto& [tip, back] : {std::pair{a, QLineF(a, b)}, std::pair{b, along}}) {
        for (const double turn : {-25.0, 25.0}) {
            // An arm 6 units long, 25° to either side of the line, starting at the tip.
            QLineF head = QLineF::fromPolar(6.0, back.angle() + turn).translated(tip);
            line(tip, head.p2(), Stroke::Offset);
        }
    }
    label((a + b) / 2, text, dx, dy, Stroke::Offset);
}

void Sketch::direction(QPointF p, double bearing, const QString& text)
{
    constexpr double kNorth = 30.0, kRadius = 16.0;
    // The north line runs 30 units straight up from p.
    line(p, p - QPointF(0, kNorth), Stroke::Constructed);
    arc(p, kRadius, 0.0, bearing, Stroke::Constructed);
    // The label sits at the middle of the drawn sweep, 9 units outside the arc. Bearing 120 puts
    // it at bearing 60, 25 units from p; bearing -30 sweeps 330, which puts it at 165.
    const double middle = std::fmod(bearing + 360.0, 360.0) / 2;
    label(towards(p, middle, kRadius + 9), text, 0, 0, Stroke::Constructed);
}

void Sketch::rightAngle(QPointF corner, QPointF a, QPointF b)
{
    // Unit vectors towards a and b, 6 sketch units long, give the two sides of the square mark.
    const QPointF u = (a - corner) / QLineF(corner, a).length() * 6;
    const QPointF v = (b - corner) / QLineF(corner, b).length() * 6;
    painter_.setPen(QPen(Qt::black, 1.0 * scale_));
    QPainterPath mark(at(corner + u));
    mark.lineTo(at(corner + u + v));
    mark.lineTo(at(corner + v));
    painter_.drawPath(mark);
}
