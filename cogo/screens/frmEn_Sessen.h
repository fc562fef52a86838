#pragma once
// "円と直線の接線": the two tangents from a point outside a circle, with their
// points of contact, their direction angles from the point and their length.
// With "Data1 固定" the circle stays for a series of points.

#include "cogo/screens/intersection_screen.h"

#include <memory>

namespace Ui {
class frmEn_Sessen;
}

class frmEn_Sessen : public IntersectionScreen {
    Q_OBJECT
public:
    explicit frmEn_Sessen(QWidget* parent = nullptr);
    ~frmEn_Sessen() override;

private:
    void Option3_Click();
    void Option6_Click();
    void Check1_Click();
    void txtX1_LostFocus();
    void txtY2_LostFocus();

    void Keisan();

    std::unique_ptr<Ui::frmEn_Sessen> ui;
};
