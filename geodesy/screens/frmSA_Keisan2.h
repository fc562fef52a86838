#pragma once
// "経緯度による距離・方位角の計算": the geodesic length between two points
// given by latitude and longitude on GRS80, and its azimuths at both ends.

#include "core/screens/calc_screen.h"

#include <memory>

namespace Ui {
class frmSA_Keisan2;
}

class frmSA_Keisan2 : public CalcScreen {
    Q_OBJECT
public:
    explicit frmSA_Keisan2(QWidget* parent = nullptr);
    ~frmSA_Keisan2() override;

private:
    void txtB1_Enter();
    void txtL2_LostFocus();
    void cmdClear_Click();

    void Keisan();

    std::unique_ptr<Ui::frmSA_Keisan2> ui;
};
