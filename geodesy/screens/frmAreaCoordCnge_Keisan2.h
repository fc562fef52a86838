#pragma once
// "座標系座標変換": a point from the plane rectangular coordinates of one zone
// to those of another, through latitude and longitude. The two zones belong to
// this screen; the program's current zone is neither read nor changed.

#include "core/screens/calc_screen.h"

#include <cstdint>
#include <memory>

class ZoneFrame;

namespace Ui {
class frmAreaCoordCnge_Keisan2;
}

class frmAreaCoordCnge_Keisan2 : public CalcScreen {
    Q_OBJECT
public:
    explicit frmAreaCoordCnge_Keisan2(QWidget* parent = nullptr);
    ~frmAreaCoordCnge_Keisan2() override;

private:
    void Combo1_Click(int index);
    void Combo2_Click(int index);
    void txtX1_LostFocus();
    void txtY1_LostFocus();

    // The point only: the origins of the chosen zones stay.
    void DataClear() override;
    void GentenHyoji(int16_t zone, const ZoneFrame* frame);
    void Keisan();
    // False, after its message, when the frame's list holds no zone.
    bool zoneChosen(const ZoneFrame* frame, const QString& message);

    std::unique_ptr<Ui::frmAreaCoordCnge_Keisan2> ui;
};
