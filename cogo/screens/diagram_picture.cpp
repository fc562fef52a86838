/*
 * Maps picture units to widget pixels and draws the diagram primitives with a QPainter. fitBox
 * sets one uniform scale and an origin, and at() applies them to every point, so lengths given in
 * units scale while pen widths, dots and label offsets stay in pixels. point() sets the brush back
 * to none after its fill, since offset and rightAngle draw with whatever brush is current.
 */
#include "cogo/screens/diagram_picture.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

Picture::Picture(QPainter& painter, const QRect& area) : painter_(painter), area_(area)
{
    fitBox({200, 100});
    painter_.setRenderHint(QPainter::Antialiasing);
}

void Picture::fitBox(QSizeF box)
{
    constexpr int kMargin = 4;
    // The smaller ratio keeps the whole box in view: a 408 by 108 widget gives min(400/200,
    // 100/100) = 1, not 2.
    scale_ = std::min((area_.width() - 2 * kMargin) / box.width(), (area_.height() - 2 * kMargin) / box.height());
    // Centres the scaled box, so the spare room on the looser side is split evenly.
    origin_ = QPointF(area_.center()) - QPointF(box.width(), box.height()) / 2 * scale_;
}

void Picture::line(QPointF a, QPointF b, const QColor& colour, Qt::PenStyle style, double beyond)
{
    painter_.setPen(QPen(colour, 1.5, style));
    painter_.drawLine(at(a), at(b + (b - a) * beyond));
}

void Picture::circle(QPointF centre, double radius)
{
    painter_.setPen(QPen(kLine, 1.5));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(at(centre), radius * scale_, radius * scale_);
}

void Picture::point(QPointF p, bool found)
{
    painter_.setPen(QPen(found ? Qt::red : Qt::black, 1.5));
    painter_.setBrush(found ? QBrush(Qt::red) : QBrush(Qt::white));
    painter_.drawEllipse(at(p), 3.5, 3.5);
    painter_.setBrush(Qt::NoBrush);
}

void Picture::label(QPointF p, const QString& text, double dx, double dy, const QColor& colour)
{
    painter_.setPen(colour);
    const QPointF centre = at(p) + QPointF(dx, dy);
    painter_.drawText(QRectF(centre - QPointF(20, 10), QSizeF(40, 20)), Qt::AlignCenter, text);
}

void Picture::direction(QPointF p, QPointF to, const QString& text, double radius)
{
    line(p, p - QPointF(0, radius + 10), kConstructed, Qt::DashLine);
    const double r = radius * scale_;
    // QLineF::angle counts counter-clockwise on screen from east; less 90 it counts from north,
    // and a negative sweep makes drawArc turn clockwise. Due east gives -90, a quarter turn; due
    // west gives 90, taken as -270; due north gives 0.
    const double towards = QLineF(at(p), at(to)).angle(); // counter-clockwise from east
    double sweep = towards - 90.0;
    if (sweep > 0)
        sweep -= 360.0;
    painter_.setPen(QPen(kConstructed, 1.2));
    painter_.drawArc(QRectF(at(p) - QPointF(r, r), QSizeF(2 * r, 2 * r)), 90 * 16, static_cast<int>(sweep * 16));
    // The text goes 10 pixels outside the arc, at its middle angle.
    const QLineF middle = QLineF::fromPolar(r + 10, 90.0 + sweep / 2).translated(at(p));
    painter_.setPen(kConstructed);
    painter_.drawText(QRectF(middle.p2() - QPointF(20, 10), QSizeF(40, 20)), Qt::AlignCenter, text);
}

void Picture::offset(QPointF a, QPointF b, const QString& text, double dx, double dy)
{
    const QColor green(0, 120, 0);
    line(a, b, green);
    for (const QPointF& end : {a, b}) {
        painter_.setPen(QPen(green, 1.5));
        painter_.drawEllipse(at(end), 1.5, 1.5);
    }
    label((a + b) / 2, text, dx, dy, green);
}

void Picture::rightAngle(QPointF corner, QPointF a, QPointF b)
{
    const QPointF u = (a - corner) / QLineF(a, corner).length() * 6;
    const QPointF v = (b - corner) / QLineF(b, corner).length() * 6;
    painter_.setPen(QPen(Qt::black, 1));
    QPainterPath mark(at(corner + u));
    mark.lineTo(at(corner + u + v));
    mark.lineTo(at(corner + v));
    painter_.drawPath(mark);
}
