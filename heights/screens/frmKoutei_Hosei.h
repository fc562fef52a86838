#pragma once
// "高低角補正計算": vertical angles observed at both stations reduced to the
// line of the distance meter, with the height difference between the
// stations. Side 1 (at the distance meter) is computed on Enter in its angle,
// side 2 (at the reflector) on leaving its angle.

#include "core/screens/calc_screen.h"
#include "heights/elevation_correction.h"

#include <memory>

namespace Ui {
class frmKoutei_Hosei;
}

class frmKoutei_Hosei : public CalcScreen {
    Q_OBJECT
public:
    explicit frmKoutei_Hosei(QWidget* parent = nullptr);
    ~frmKoutei_Hosei() override;

private:
    void txt_i1_GotFocus();
    void txt_i2_GotFocus();
    void txt_V1_KeyPress();
    void txt_V2_LostFocus();
    void cmdDataClear_Click();

    // The fields of a side and its correction.
    struct Side {
        QLineEdit *i, *f, *V;  // instrument height, target height, vertical angle
        QLineEdit *x, *Vc, *dh; // the results
        void (*correct)(double g, double m, double D, double i, double f, double V, KouteiSide& side);
    };
    Side side1() const;
    Side side2() const;
    static void clearResults(const Side& side);
    void Keisan(const Side& side);

    std::unique_ptr<Ui::frmKoutei_Hosei> ui;
};
