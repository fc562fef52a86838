#pragma once
// "円と直線の交点": the two points where a straight line cuts a circle. The
// line is given by two points ("点指定") or by a point and its direction angle
// ("方向角指定"). With "Data1 固定" the circle stays and a series of lines
// cuts it.

#include "cogo/screens/intersection_screen.h"

#include <memory>

namespace Ui {
class frmEn_Tyoku;
}

class frmEn_Tyoku : public IntersectionScreen {
    Q_OBJECT
public:
    explicit frmEn_Tyoku(QWidget* parent = nullptr);
    ~frmEn_Tyoku() override;

private:
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option6_Click();
    void Check1_Click();
    QWidget* txtX3_Enter() const;
    void txtX1_LostFocus();
    void txtX3_LostFocus();
    void txtY3_LostFocus();

    bool byDirection() const;
    // Where a new line begins after its last field: its first point when
    // "Data1 固定" holds the circle, else the centre.
    QWidget* nextLine() const;
    void Keisan();

    std::unique_ptr<Ui::frmEn_Tyoku> ui;
};
