#pragma once
// The diagram of the profile screen: the grades i1 and i2 meeting at the
// intersection point IP, the vertical curve of length VCL between them, and
// below the IP the offset y of the curve from the grade line and the planned
// height on it.

#include "heights/screens/fitted_sketch.h"

class ProfileDiagram : public FittedSketch {
    Q_OBJECT
public:
    explicit ProfileDiagram(QWidget* parent = nullptr);

protected:
    void draw(Sketch& sketch) const override;
};
