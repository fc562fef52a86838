#include "cogo/screens/cogo_windows.h"

#include "cogo/screens/frm3Ten_Hei.h"
#include "cogo/screens/frmGyakuTrvST2.h"
#include "cogo/screens/frmKoutenMenu.h"
#include "cogo/screens/frmKouten_Tyoku.h"
#include "cogo/screens/frmOpenTrv2.h"
#include "core/screens/window_registry.h"

// Resection, triangle solution and coordinate area.
#include "cogo/screens/frmAreaKeisan2.h"
#include "cogo/screens/frmBackTrv.h"
#include "cogo/screens/frmSankaku.h"

void addCogoWindows()
{
    addWindow<frmGyakuTrvST2>("frmGyakuTrvST2");
    addWindow<frmOpenTrv2>("frmOpenTrv2");
    addWindow<frmKoutenMenu>("frmKoutenMenu");
    addWindow<frmKouten_Tyoku>("frmKouten_Tyoku");
    addWindow<frm3Ten_Hei>("frm3Ten_Hei");

    // Resection, triangle solution and coordinate area.
    addWindow<frmAreaKeisan2>("frmAreaKeisan2");
    addWindow<frmSankaku>("frmSankaku");
    addWindow<frmBackTrv>("frmBackTrv");
}
