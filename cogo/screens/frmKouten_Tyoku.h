#pragma once
// The intersections of two straight lines, one screen for four kinds of the
// intersection catalogue: 1 two points with a direction angle each, 2 the line
// through two points and a third point with a direction angle, 3 the foot of
// the perpendicular from an apex to the line through two points, 5 the lines
// through two pairs of points. The kind comes from KeisanSyurui when the
// screen opens and sets its caption, rows, angle note and diagram. With
// "Data1 固定" the first line stays and a series of second lines is
// intersected with it.

#include "cogo/screens/intersection_screen.h"

#include <memory>

namespace Ui {
class frmKouten_Tyoku;
}

class frmKouten_Tyoku : public IntersectionScreen {
    Q_OBJECT
public:
    explicit frmKouten_Tyoku(QWidget* parent = nullptr);
    ~frmKouten_Tyoku() override;

private:
    enum class Kind { TwoDirections = 1, LineAndDirection = 2, Perpendicular = 3, FourPoints = 5 };

    void applyLayout();
    void Option3_Click();
    void Option6_Click();
    void Check1_Click();
    QWidget* txtX2_Enter() const;
    QWidget* txtY3_Enter() const;
    QWidget* txtX4_Enter() const;
    QWidget* txtY4_Enter() const;
    void txtX1_LostFocus();
    void txtX3_LostFocus();
    void txtY3_LostFocus();
    void txtX4_LostFocus();
    void txtY4_LostFocus();

    // Where a new line begins after the last field: the second line when
    // "Data1 固定" holds the first, else the first.
    QWidget* nextLine() const;
    void Keisan();

    Kind kind_;
    std::unique_ptr<Ui::frmKouten_Tyoku> ui;
};
