#pragma once
// The drawing of a diagram window: a sketch in sketch units (a pixel at 96
// dpi, 15 twips), x to the right and y downwards, north up. It draws the lines
// of the element in black, the lines the calculation constructs (tangents,
// perpendiculars, radii) dashed in blue, offsets in green, points as small
// circles (the point found filled red), labels, dimensions, direction angles
// and right-angle marks.

#include <QPointF>
#include <QPolygonF>
#include <QString>

class QPainter;

class Sketch {
public:
    enum class Stroke {
        Element,     // the element of the line: black, thick
        Constructed, // tangents, perpendiculars, radii: blue, dashed
        Offset,      // an offset or a length: green
    };

    // Draws with painter at scale pixels per sketch unit.
    Sketch(QPainter& painter, double scale);

    // The point length sketch units from p in the direction bearing (degrees
    // clockwise from north, north up).
    static QPointF towards(QPointF p, double bearing, double length);

    void line(QPointF a, QPointF b, Stroke stroke = Stroke::Element);
    void polyline(const QPolygonF& points, Stroke stroke = Stroke::Element);
    // The arc of the circle about centre from the bearing from to the bearing
    // to, clockwise (degrees clockwise from north).
    void arc(QPointF centre, double radius, double from, double to, Stroke stroke = Stroke::Element);

    // A point of the input, or the point the calculation finds (filled red).
    void point(QPointF p, bool found = false);

    // text with its centre at p moved by (dx, dy), in the colour of stroke.
    void label(QPointF p, const QString& text, double dx = 0, double dy = 0, Stroke stroke = Stroke::Element);
    // Lines of text from the top-left corner at, in the colour of the element.
    void note(QPointF at, const QString& text);

    // A length from a to b with arrow heads at both ends, named by text at
    // its middle moved by (dx, dy).
    void dimension(QPointF a, QPointF b, const QString& text, double dx, double dy);

    // The direction angle of a line at p: the north line and the arc
    // clockwise from north to bearing, named by text.
    void direction(QPointF p, double bearing, const QString& text);

    // The mark of a right angle at corner between the directions to a and b.
    void rightAngle(QPointF corner, QPointF a, QPointF b);

private:
    QPointF at(QPointF p) const { return p * scale_; }
    void setStroke(Stroke stroke, double width);

    QPainter& painter_;
    double scale_;
};
