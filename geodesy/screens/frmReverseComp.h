#pragma once
// "逆投影補正量計算": for a work area's reference elevation, geoid height and
// scale factor, the table of plane distances up to which each whole millimetre
// of correction applies when a grid distance is set out on the ground.

#include "core/screens/calc_screen.h"

#include <memory>

namespace Ui {
class frmReverseComp;
}

class frmReverseComp : public CalcScreen {
    Q_OBJECT
public:
    explicit frmReverseComp(QWidget* parent = nullptr);
    ~frmReverseComp() override;

private:
    void cmdKeisan_Click();
    // The inputs emptied and the instructions in the list.
    void DataClear() override;

    std::unique_ptr<Ui::frmReverseComp> ui;
};
