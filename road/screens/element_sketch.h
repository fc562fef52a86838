#pragma once
// A centreline element in the sketch of a diagram window, laid out by the
// program's own rules (elementPoint) from a base point given in sketch
// units with X north (up) and Y east (right): the element itself, its points,
// tangents and normals, and the marks the centreline diagrams share.

#include "core/screens/sketch.h"
#include "road/KitenYouso.h"

class ElementSketch {
public:
    ElementSketch(Sketch& sketch, const KitenYouso& base) : sketch_(sketch), base_(base) {}

    // The point of the element at the signed distance dL from the base point,
    // and its tangent direction (degrees clockwise from north).
    QPointF point(double dL) const;
    double tangent(double dL) const;
    // The point length units from the element's point at dL, square to the
    // element: to the right for a positive length.
    QPointF beside(double dL, double length) const;

    // The element from dL = from to dL = to, and the tangent line at dL
    // from before to after units along it, dashed.
    void draw(double from, double to) const;
    void tangentLine(double dL, double before, double after) const;

    // The base point with its name and the direction angle T of its tangent.
    void basePoint(const QString& name) const;

private:
    Sketch& sketch_;
    KitenYouso base_;
};

// A point of the plane (metres, X north) in sketch units (north up).
inline QPointF sketchPoint(double X, double Y) { return {Y, -X}; }

// The element a diagram draws for a kind, with its base point low on the
// left of a sketch of about 400 by 280 units and turning right.
KitenYouso sketchElement(Youso kind);
