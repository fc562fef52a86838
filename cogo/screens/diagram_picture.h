#pragma once
// The drawing of the diagrams of the intersection and circle screens: fixed
// pictures of points, lines, circles and angles with the letters of the
// screen's fields, in a box of 200 by 100 units (or a box of the picture's
// own), north up and east to the right, scaled to the widget and centred in it.

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>

class QPainter;

// The lines given by the points, and those the computation constructs (the
// direction angles, the parallels, the perpendicular, the tangents).
inline const QColor kLine(Qt::black);
inline const QColor kConstructed(0, 90, 200);

class Picture {
public:
    Picture(QPainter& painter, const QRect& area);

    // A box of the picture's own instead of 200 by 100 units: a wide picture
    // then fills a low widget.
    void fitBox(QSizeF box);

    // A line from a to b, drawn on past b by the fraction beyond of its length.
    void line(QPointF a, QPointF b, const QColor& colour, Qt::PenStyle style = Qt::SolidLine, double beyond = 0.0);
    // A circle of radius units about centre.
    void circle(QPointF centre, double radius);
    // A point of the input, or a point found (filled red).
    void point(QPointF p, bool found = false);
    // text centred at p moved by (dx, dy) pixels.
    void label(QPointF p, const QString& text, double dx, double dy, const QColor& colour = Qt::black);
    // A direction angle at p: the north line and the arc, radius units from
    // p, clockwise from north to the direction towards `to`, named by text.
    void direction(QPointF p, QPointF to, const QString& text, double radius = 12.0);
    // An offset between two parallel lines, from a to b, named by text.
    void offset(QPointF a, QPointF b, const QString& text, double dx, double dy);
    // The mark of a right angle at corner between the directions to a and b.
    void rightAngle(QPointF corner, QPointF a, QPointF b);

private:
    QPointF at(QPointF p) const { return origin_ + p * scale_; }

    QPainter& painter_;
    QRect area_;
    double scale_ = 1.0;
    QPointF origin_;
};
