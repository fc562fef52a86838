#pragma once
// "２円に共通する接線": the points of contact of the common tangents of two
// circles, listed with their numbers in the diagram. Each computation adds
// its lines below those already listed; beginning new data (leaving the
// first field) empties the list.

#include "core/screens/calc_screen.h"

#include <memory>

namespace Ui {
class frm2En_Sessen;
}

class frm2En_Sessen : public CalcScreen {
    Q_OBJECT
public:
    explicit frm2En_Sessen(QWidget* parent = nullptr);
    ~frm2En_Sessen() override;

private:
    void Option3_Click();
    void Option6_Click();
    void txtX1_LostFocus();
    void txtR2_LostFocus();

    void Keisan();

    std::unique_ptr<Ui::frm2En_Sessen> ui;
};
