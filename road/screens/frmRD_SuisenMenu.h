#pragma once
// "中心線に垂線を下ろす": the sub-menu of the perpendicular foot, one kind of
// element each: a straight, a circular curve, a clothoid.

#include "core/screens/kind_sub_menu.h"

class frmRD_SuisenMenu : public KindSubMenu {
    Q_OBJECT
public:
    explicit frmRD_SuisenMenu(QWidget* parent = nullptr);
};
