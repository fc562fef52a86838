/*
 * Builds the sub-menu through KindSubMenu: its name, three kind captions and a list of window
 * names.
 */
#include "road/screens/frmRD_TyukanMenu.h"

frmRD_TyukanMenu::frmRD_TyukanMenu(QWidget* parent)
    : KindSubMenu("frmRD_TyukanMenu", {"直線の中間点", "単曲線の中間点", "ｸﾛｿｲﾄﾞ曲線の中間点"},
                  {"frmRD_Tyukan", "frmRD_TyukanYouzu", {}}, parent)
{
}
