#pragma once
// "要図" of the perpendicular foot: the element of the kind (a straight, a
// circular curve or a clothoid, turning right), its base point with the
// tangent direction T, an arbitrary point to the right of it, the
// perpendicular down to its foot P with the offset W, and the sign rules.

#include "core/screens/diagram_window.h"

class frmRD_SuisenYouzu : public DiagramWindow {
    Q_OBJECT
public:
    explicit frmRD_SuisenYouzu(QWidget* parent = nullptr);

private:
    void drawSketch(Sketch& sketch) const override;
};
