/*
 * Offers the three clothoid intersection kinds, opening frmRD_CloKouten with frmRD_CloKoutenYouzu
 * and closing frmKaniGosa on a choice.
 */
#include "road/screens/frmRD_CloKoutenMenu.h"

frmRD_CloKoutenMenu::frmRD_CloKoutenMenu(QWidget* parent)
    : KindSubMenu("frmRD_CloKoutenMenu", {"ｸﾛｿｲﾄﾞ曲線と直線の交点", "ｸﾛｿｲﾄﾞ曲線と円の交点", "ｸﾛｿｲﾄﾞとｸﾛｿｲﾄﾞの交点"},
                  {"frmRD_CloKouten", "frmRD_CloKoutenYouzu", {"frmKaniGosa"}}, parent)
{
}
