#pragma once
// "ｸﾛｿｲﾄﾞ曲線の交点計算": the kind sub-menu of the clothoid intersections, with
// a straight line (1), a circle (2) or a second clothoid (3). A choice also
// closes the result window of the last calculation.

#include "core/screens/kind_sub_menu.h"

class frmRD_CloKoutenMenu : public KindSubMenu {
    Q_OBJECT
public:
    explicit frmRD_CloKoutenMenu(QWidget* parent = nullptr);
};
