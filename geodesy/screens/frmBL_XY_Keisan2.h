#pragma once
// "BL ←→ XY 変換": one point at a time from latitude/longitude to the plane
// rectangular coordinates of the current zone or back, with the direction
// angle of true north and the point scale factor.

#include "core/screens/calc_screen.h"

#include <memory>

namespace Ui {
class frmBL_XY_Keisan2;
}

class frmBL_XY_Keisan2 : public CalcScreen {
    Q_OBJECT
public:
    explicit frmBL_XY_Keisan2(QWidget* parent = nullptr);
    ~frmBL_XY_Keisan2() override;

private:
    void Option1_Click();
    void Option2_Click();
    void Combo1_Click(int index);
    void Combo1_LostFocus();
    void txtB_Enter();
    void txtB_LostFocus();
    void txtL_LostFocus();

    void KeisanBLXY();
    void KeisanXYBL();

    enum class Direction { BLtoXY, XYtoBL };
    // The captions of the inputs and results, and the angle hint, of a direction.
    void showLabels(Direction direction);

    std::unique_ptr<Ui::frmBL_XY_Keisan2> ui;
};
