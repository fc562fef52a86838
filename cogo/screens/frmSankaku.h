#pragma once
// "三角形の解法": a plane triangle from three of its parts (the three sides,
// two sides and the angle between them, or a side and the angles at its
// ends), with the other three parts and the area.

#include "core/screens/calc_screen.h"

#include <cstdint>
#include <memory>

namespace Ui {
class frmSankaku;
}

class frmSankaku : public CalcScreen {
    Q_OBJECT
public:
    explicit frmSankaku(QWidget* parent = nullptr);
    ~frmSankaku() override;

private:
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Text1_LostFocus();
    void Text3_LostFocus();

    // What every kind button does: empty fields, the kind's labels and note.
    void chooseKind(int16_t kind);
    void Keisan();

    int16_t kind_ = 1;
    std::unique_ptr<Ui::frmSankaku> ui;
};
