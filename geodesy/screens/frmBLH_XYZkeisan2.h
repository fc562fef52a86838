#pragma once
// "ＢＬＨ ←→ 地心直交座標 変換": a point's latitude, longitude and ellipsoidal
// height on GRS80 to geocentric rectangular coordinates, or back. Latitude and
// longitude are typed and shown without sign; option buttons hold their
// hemispheres, as inputs one way and as results the other.

#include "core/screens/calc_screen.h"

#include <memory>

namespace Ui {
class frmBLH_XYZkeisan2;
}

class frmBLH_XYZkeisan2 : public CalcScreen {
    Q_OBJECT
public:
    explicit frmBLH_XYZkeisan2(QWidget* parent = nullptr);
    ~frmBLH_XYZkeisan2() override;

private:
    void Option1_Click();
    void Option2_Click();
    void txt_B_Enter();
    void txt_B_LostFocus();
    void txt_H_LostFocus();
    void txt_X_Enter();
    void txt_X_LostFocus();
    void txt_Z_LostFocus();
    void cmdDataClear_Click();

    // The inputs of the chosen direction enabled and the other side disabled,
    // and the arrow between them.
    void showDirection();
    void clearHemispheres();
    void emptyGeodetic();
    void emptyGeocentric();
    void KeisanBLHXYZ();
    void KeisanXYZBLH();

    std::unique_ptr<Ui::frmBLH_XYZkeisan2> ui;
};
