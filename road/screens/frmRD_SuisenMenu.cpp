/*
 * Offers the three element kinds for the perpendicular foot, opening frmRD_Suisen with
 * frmRD_SuisenYouzu and closing no other window.
 */
#include "road/screens/frmRD_SuisenMenu.h"

frmRD_SuisenMenu::frmRD_SuisenMenu(QWidget* parent)
    : KindSubMenu("frmRD_SuisenMenu", {"直線へ垂線を下ろす", "単曲線へ垂線を下ろす", "ｸﾛｿｲﾄﾞ曲線ﾍ垂線を下ろす"},
                  {"frmRD_Suisen", "frmRD_SuisenYouzu", {}}, parent)
{
}
