#pragma once
// The diagram of the elevation-angle correction: station 1 with the distance
// meter (g), the theodolite (i1) and the target (f1), station 2 with the
// reflector (m), the theodolite (i2) and the target (f2); the distance line D,
// the sight lines with their angles V1 and V2, the angles V1' and V2' of the
// distance line, and the height difference dh between the stations.

#include "heights/screens/fitted_sketch.h"

class ElevationDiagram : public FittedSketch {
    Q_OBJECT
public:
    explicit ElevationDiagram(QWidget* parent = nullptr);

protected:
    void draw(Sketch& sketch) const override;
};
