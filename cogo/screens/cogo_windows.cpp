#include "cogo/screens/cogo_windows.h"

#include "cogo/screens/frmGyakuTrvST2.h"
#include "cogo/screens/frmOpenTrv2.h"
#include "core/screens/window_registry.h"

void addCogoWindows()
{
    addWindow<frmGyakuTrvST2>("frmGyakuTrvST2");
    addWindow<frmOpenTrv2>("frmOpenTrv2");
}
