#pragma once
// "後方交会法 座標計算": a new point P from the directions and distances
// observed at P to two or three known points. Every pair of known points
// gives P twice, once from each of them; the list shows each solution with
// its distance from the mean, then the mean.

#include "core/screens/calc_screen.h"

#include <memory>

namespace Ui {
class frmBackTrv;
}

class frmBackTrv : public CalcScreen {
    Q_OBJECT
public:
    explicit frmBackTrv(QWidget* parent = nullptr);
    ~frmBackTrv() override;

private:
    void Option3_Click();
    void Option2_Click();
    void cmdClear_Click();
    // Leaving txtX1 or txtA1: the list is emptied.
    void FirstField_LostFocus(QLineEdit* field);
    void txtS3_LostFocus();
    // Where Enter goes from the fields the two-point method skips.
    QWidget* nextInMethod(QWidget* threePoint, QWidget* twoPoint) const;

    void Keisan();

    std::unique_ptr<Ui::frmBackTrv> ui;
};
