#pragma once
// "座標による距離・方向角の計算": the plane distance between two points of the
// current zone, the distance on the ellipsoid, and the direction angles at both
// ends corrected from chord to arc.

#include "core/screens/calc_screen.h"

#include <memory>

namespace Ui {
class frmST_Keisan2;
}

class frmST_Keisan2 : public CalcScreen {
    Q_OBJECT
public:
    explicit frmST_Keisan2(QWidget* parent = nullptr);
    ~frmST_Keisan2() override;

private:
    void Combo1_Click(int index);
    void Combo1_LostFocus();
    void txtX1_Enter();
    void txtY2_LostFocus();
    void cmdClear_Click();

    // The datum caption of the current zone.
    void showDatum();
    void Keisan();

    std::unique_ptr<Ui::frmST_Keisan2> ui;
};
