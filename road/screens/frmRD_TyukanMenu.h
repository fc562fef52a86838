#pragma once
// "中心線　中間点の計算": the sub-menu of the intermediate points, one kind of
// element each: a straight, a circular curve, a clothoid.

#include "core/screens/kind_sub_menu.h"

class frmRD_TyukanMenu : public KindSubMenu {
    Q_OBJECT
public:
    explicit frmRD_TyukanMenu(QWidget* parent = nullptr);
};
