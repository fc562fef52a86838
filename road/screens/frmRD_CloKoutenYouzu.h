#pragma once
// "要図" of the clothoid intersections: the clothoid from its KA to its KE with
// the straight line, the circle or the second clothoid of the chosen kind, the
// values the surveyor types, and the intersection the calculation finds.

#include "core/screens/diagram_window.h"

class frmRD_CloKoutenYouzu : public DiagramWindow {
    Q_OBJECT
public:
    explicit frmRD_CloKoutenYouzu(QWidget* parent = nullptr);

private:
    void drawSketch(Sketch& sketch) const override;
};
