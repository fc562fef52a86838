#pragma once
// "縦断測量 計画高の計算": the planned height of a road profile at any chainage
// near one intersection point of two grades with a vertical curve. A prompt
// leads the surveyor field by field; the IP data stay while chainage after
// chainage is computed.

#include "core/screens/calc_screen.h"

#include <memory>

namespace Ui {
class frmRD_JyudanPlan;
}

class frmRD_JyudanPlan : public CalcScreen {
    Q_OBJECT
public:
    explicit frmRD_JyudanPlan(QWidget* parent = nullptr);
    ~frmRD_JyudanPlan() override;

private:
    void txtGrade_LostFocus(QLineEdit* grade);
    void txtVCL_LostFocus();
    void txtTD_KeyPress();
    void cmdClear_Click();

    void Clear();
    // The IP data checked in field order: the first blank field gets its
    // prompt as the message and the focus. False when one is blank.
    bool checkIpData();
    void Keisan();
    // The planned height with its label in the row of the grade-line height
    // (off the curve) or in the row below it (on the curve).
    void placePlannedHeight(bool onCurve);

    std::unique_ptr<Ui::frmRD_JyudanPlan> ui;
};
