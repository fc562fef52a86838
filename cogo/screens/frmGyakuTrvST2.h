#pragma once
// "逆座標（Ｓ・Ｔ）計算": the distance S and the direction angle T from a base
// point to a sight point. Three ways of working: one pair of points at a time,
// one base point with a series of sight points (radial), or a chain of points
// where each sight point becomes the next base point (continuous).

#include "core/screens/calc_screen.h"

#include <memory>

namespace Ui {
class frmGyakuTrvST2;
}

class frmGyakuTrvST2 : public CalcScreen {
    Q_OBJECT
public:
    explicit frmGyakuTrvST2(QWidget* parent = nullptr);
    ~frmGyakuTrvST2() override;

private:
    enum class Mode { Single = 1, Radial = 2, Continuous = 3 };

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Opt3_Click();
    void Opt6_Click();
    // Where Enter in txtY2 goes: the next point is typed where the mode says.
    QWidget* txtY2_Enter() const;
    void txtX1_LostFocus();
    void txtX2_LostFocus();
    void txtY2_LostFocus();
    void cmdNEXT_Click();
    void cmdKitenHenkou_Click();

    // What every mode button does: the mode, which buttons show, empty fields.
    void startMode(Mode mode);
    void Keisan();

    Mode mode_ = Mode::Single;
    std::unique_ptr<Ui::frmGyakuTrvST2> ui;
};
