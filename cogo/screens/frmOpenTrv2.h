#pragma once
// "オープントラバース座標計算": new points from a known station, a back-sight
// direction, an included angle and a distance. Radial: every point from the
// same station; continuous: each new point becomes the station of the next leg
// and the old station its back-sight. The back-sight is typed as a direction
// angle or computed from the coordinates of the back-sight point.

#include "core/screens/calc_screen.h"
#include "core/screens/carried_leg.h"

#include <memory>

namespace Ui {
class frmOpenTrv2;
}

class frmOpenTrv2 : public CalcScreen {
    Q_OBJECT
public:
    explicit frmOpenTrv2(QWidget* parent = nullptr);
    ~frmOpenTrv2() override;

private:
    void Option1_Click();
    void Option2_Click();
    void cmdClear_Click();
    void Check1_Click();
    void txtKY_LostFocus();
    void txtS_KeyPress();
    void txtS_LostFocus();
    void cmdNEXT_Click();
    void cmdNEXT_LostFocus();

    // The first field of the back-sight: its point when given by coordinates.
    void focusBackSight();
    void DataClear() override;
    void KansokuClear();
    void BackTKeisan();
    void Keisan();
    void NextJunbi();

    // The leg on screen: its direction (degrees) and its new point rounded to
    // 3 decimals, carried forward by NextJunbi in continuous mode.
    struct Leg {
        double T, X, Y;
    };
    CarriedLeg<Leg> leg_;
    std::unique_ptr<Ui::frmOpenTrv2> ui;
};
