#pragma once
// A centreline element in the sketch of a diagram window: a straight, or a
// circular curve or a clothoid turning right, running from its base point on
// the lower left to the right (the screen in front covers the left edge of
// its diagram), laid out by the program's own rules (elementPoint) in sketch
// units with X north (up) and Y east (right). It draws the element with its
// base point and the direction angle T there and the sign rules, and gives
// the points, tangents and normals a diagram marks its quantities with.

#include "core/screens/sketch.h"
#include "road/KitenYouso.h"

#include <QPolygonF>
#include <QSize>

class ElementSketch {
public:
    ElementSketch(Sketch& sketch, Youso kind);

    // The size of the sketch of an element of kind, in sketch units.
    static QSize sketchSize(Youso kind);

    // The base point of the element drawn.
    const KitenYouso& base() const { return base_; }

    // The point of the element at the signed distance dL from the base point,
    // and its tangent direction (degrees clockwise from north).
    QPointF point(double dL) const;
    double tangent(double dL) const;
    // The point length units from the element's point at dL, square to the
    // element: to the right for a positive length.
    QPointF beside(double dL, double length) const;
    // The line beside the element from dL = from to dL = to, length units to
    // its right (to the left for a negative length).
    QPolygonF besideLine(double from, double to, double length) const;

    // The element (and the tangent it leaves at the BC or the KA, dashed), its
    // base point with its name and the direction angle T of its tangent.
    void drawElement() const;
    // The tangent line at dL from before to after units along it, dashed.
    void tangentLine(double dL, double before, double after) const;
    // The sign rules at the top right (where the diagram shows beside its
    // screen): the turning rule of a curve or a clothoid, then rules.
    void notes(const QString& rules) const;

private:
    Sketch& sketch_;
    Youso kind_;
    KitenYouso base_;
};

// A point of the plane (metres, X north) in sketch units (north up).
inline QPointF sketchPoint(double X, double Y) { return {Y, -X}; }
