#pragma once
// "３点に平行の交点": the corner of the parallels to a two-leg polyline 1-2-3,
// leg 1-2 at offset W1 and leg 2-3 at offset W2, positive to the right of the
// direction of travel. In continuous mode "次へ" moves one point on along a
// longer polyline, so that W2 of one corner becomes W1 of the next.

#include "cogo/screens/intersection_screen.h"

#include <memory>

namespace Ui {
class frm3Ten_Hei;
}

class frm3Ten_Hei : public IntersectionScreen {
    Q_OBJECT
public:
    explicit frm3Ten_Hei(QWidget* parent = nullptr);
    ~frm3Ten_Hei() override;

private:
    void Option3_Click();
    void Option6_Click();
    void Check1_Click();
    void txtW2_KeyPress();
    void txtW2_LostFocus();
    void cmdDataClear_Click();
    void cmdNEXT_Click();

    void Keisan();

    std::unique_ptr<Ui::frm3Ten_Hei> ui;
};
