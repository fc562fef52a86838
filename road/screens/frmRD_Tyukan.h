#pragma once
// "中心線 中間点の計算": the point at a chainage on one element of the centre
// line, a straight, a circular curve or a clothoid (the kind chosen in the
// sub-menu), from the element's base point: its coordinates, its tangent
// direction and, on a clothoid, the radius there. The base point is typed once;
// chainage after chainage then gives point after point.

#include "road/screens/centreline_screen.h"

#include <memory>

namespace Ui {
class frmRD_Tyukan;
}

class frmRD_Tyukan : public CentrelineScreen {
    Q_OBJECT
public:
    explicit frmRD_Tyukan(QWidget* parent = nullptr);
    ~frmRD_Tyukan() override;

private:
    void txtR_LostFocus();
    void txtBCTD_LostFocus();
    void txtPTD_LostFocus();
    void cmdBCClear_Click();
    void cmdPTDClear_Click();

    void Keisan();
    void TyukanKekka(double dL, double X, double Y, double Tp, double Rp);
    // The results and the intermediate chainage with them.
    void KekkaClear() override;

    bool calculating_ = false;
    std::unique_ptr<Ui::frmRD_Tyukan> ui;
};
