#pragma once
// "高低計算": the chainage and height of a point sighted from a known point by
// a vertical angle, a slope distance and a target height. Radial: point after
// point from the same known point; continuous: "次へ" makes the point just
// computed the known point of the next leg.

#include "core/screens/calc_screen.h"
#include "core/screens/carried_leg.h"
#include "heights/trigonometric_height.h"

#include <memory>

namespace Ui {
class frmVertical2;
}

class frmVertical2 : public CalcScreen {
    Q_OBJECT
public:
    explicit frmVertical2(QWidget* parent = nullptr);
    ~frmVertical2() override;

private:
    void Option1_Click();
    void Option2_Click();
    void txtF_LostFocus();
    void cmdKititenClear_Click();
    void cmdClear_Click();
    void cmdNEXT_Click();
    void cmdNEXT_LostFocus();

    void KekkaClear() override;
    void Keisan();

    bool continuous() const;

    // The sighted point on screen, carried by "次へ" in continuous mode.
    CarriedLeg<TrigHeight> leg_;
    std::unique_ptr<Ui::frmVertical2> ui;
};
