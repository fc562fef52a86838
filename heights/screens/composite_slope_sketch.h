#pragma once
// The sketch of the composite gradient, in plan: the two edges of the slope
// faces meeting at the horizontal angle theta, the faces with their gradients
// i1 and i2, and the line where the faces meet, with its gradient gamma and
// its angles alpha and beta from the two edges.

#include "heights/screens/fitted_sketch.h"

class CompositeSlopeSketch : public FittedSketch {
    Q_OBJECT
public:
    explicit CompositeSlopeSketch(QWidget* parent = nullptr);

protected:
    void draw(Sketch& sketch) const override;
};
