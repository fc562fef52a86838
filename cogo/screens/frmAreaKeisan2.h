#pragma once
// "座標面積計算": the area of a parcel from the coordinates of its corners,
// typed in order around its boundary into a grid of up to 200 rows.

#include "core/screens/calc_screen.h"

#include <memory>

namespace Ui {
class frmAreaKeisan2;
}

class frmAreaKeisan2 : public CalcScreen {
    Q_OBJECT
public:
    explicit frmAreaKeisan2(QWidget* parent = nullptr);
    ~frmAreaKeisan2() override;

private:
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdAreaKeisan_Click();

    // The area emptied and hidden.
    void KekkaClear() override;
    void DataClear() override;
    void Keisan();
    // A warning of the area's checks, titled as the screen's other messages.
    void warn(const QString& text);

    std::unique_ptr<Ui::frmAreaKeisan2> ui;
};
