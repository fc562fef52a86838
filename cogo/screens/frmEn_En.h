#pragma once
// "円と円の交点": the two points where two circles cross. With "Data1 固定"
// circle 1 stays for a series of second circles.

#include "cogo/screens/intersection_screen.h"

#include <memory>

namespace Ui {
class frmEn_En;
}

class frmEn_En : public IntersectionScreen {
    Q_OBJECT
public:
    explicit frmEn_En(QWidget* parent = nullptr);
    ~frmEn_En() override;

private:
    void Option3_Click();
    void Option6_Click();
    void Check1_Click();
    void txtX1_LostFocus();
    void txtR2_LostFocus();

    void Keisan();

    std::unique_ptr<Ui::frmEn_En> ui;
};
