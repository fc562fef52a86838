/*
 * Registers each plane coordinate screen class with the window registry under a name string. The
 * strings of the intersection screens are the same ones the intersection catalogue passes to
 * openWindow and closeWindow, so a renamed string has to change in both places.
 */
#include "cogo/screens/cogo_windows.h"

#include "cogo/screens/frm2En_Sessen.h"
#include "cogo/screens/frm3Ten_Hei.h"
#include "cogo/screens/frmAreaKeisan2.h"
#include "cogo/screens/frmBackTrv.h"
#include "cogo/screens/frmEn_En.h"
#include "cogo/screens/frmEn_Sessen.h"
#include "cogo/screens/frmEn_Tyoku.h"
#include "cogo/screens/frmGyakuTrvST2.h"
#include "cogo/screens/frmKoutenMenu.h"
#include "cogo/screens/frmKouten_Tyoku.h"
#include "cogo/screens/frmOpenTrv2.h"
#include "cogo/screens/frmSankaku.h"
#include "core/screens/window_registry.h"

void addCogoWindows()
{
    addWindow<frmGyakuTrvST2>("frmGyakuTrvST2");
    addWindow<frmOpenTrv2>("frmOpenTrv2");
    addWindow<frmKoutenMenu>("frmKoutenMenu");
    // This one screen serves four of the catalogue's nine kinds.
    addWindow<frmKouten_Tyoku>("frmKouten_Tyoku");
    addWindow<frm3Ten_Hei>("frm3Ten_Hei");
    // The circle kinds of the intersection catalogue.
    addWindow<frmEn_Tyoku>("frmEn_Tyoku");
    addWindow<frmEn_Sessen>("frmEn_Sessen");
    addWindow<frmEn_En>("frmEn_En");
    addWindow<frm2En_Sessen>("frm2En_Sessen");
    // Resection, triangle solution and coordinate area.
    addWindow<frmAreaKeisan2>("frmAreaKeisan2");
    addWindow<frmSankaku>("frmSankaku");
    addWindow<frmBackTrv>("frmBackTrv");
}
