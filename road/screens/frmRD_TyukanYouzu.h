#pragma once
// "要図" of the intermediate points: the element of the kind (a straight, a
// circular curve or a clothoid, turning right), its base point with the
// tangent direction T, the intermediate point P at the distance L ahead, and
// the sign rules.

#include "core/screens/diagram_window.h"

class frmRD_TyukanYouzu : public DiagramWindow {
    Q_OBJECT
public:
    explicit frmRD_TyukanYouzu(QWidget* parent = nullptr);

private:
    void drawSketch(Sketch& sketch) const override;
};
