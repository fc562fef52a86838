#pragma once
// "任意点より中心線に垂線を下ろす": the foot of the perpendicular from an
// arbitrary point to one element of the centre line, a straight, a circular
// curve or a clothoid (the kind chosen in the sub-menu): its chainage, its
// coordinates, the tangent direction there and the offset of the point with
// its side. The base point is typed once; point after point then gives foot
// after foot, the focus going back to the point's X after each.

#include "road/screens/centreline_screen.h"

#include <memory>

namespace Ui {
class frmRD_Suisen;
}

class frmRD_Suisen : public CentrelineScreen {
    Q_OBJECT
public:
    explicit frmRD_Suisen(QWidget* parent = nullptr);
    ~frmRD_Suisen() override;

private:
    void txtNiniY_LostFocus();
    void cmdBCClear_Click();
    void cmdNiniClear_Click();

    void Keisan();
    void SuisenKekka(double TD, double X, double Y, double Tp, double w);

    std::unique_ptr<Ui::frmRD_Suisen> ui;
};
