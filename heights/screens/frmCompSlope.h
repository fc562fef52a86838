#pragma once
// "合成勾配の計算": two gradients along two horizontal directions at the angle
// theta combined into the composite gradient gamma and the angles alpha and
// beta of the sketch, with the gradients given as angles of slope or in the
// split-gradient notation (割分厘).

#include "core/screens/calc_screen.h"
#include "heights/composite_gradient.h"

#include <memory>

namespace Ui {
class frmCompSlope;
}

class frmCompSlope : public CalcScreen {
    Q_OBJECT
public:
    explicit frmCompSlope(QWidget* parent = nullptr);
    ~frmCompSlope() override;

private:
    void Option1_Click();
    void Option2_Click();
    void Text1_LostFocus();
    void Text3_LostFocus();

    void Keisan();

    GradientUnit unit_ = GradientUnit::Angle;
    std::unique_ptr<Ui::frmCompSlope> ui;
};
