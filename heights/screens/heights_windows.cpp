#include "heights/screens/heights_windows.h"

#include "core/screens/window_registry.h"
#include "heights/screens/frmCompSlope.h"
#include "heights/screens/frmKoutei_Hosei.h"
#include "heights/screens/frmK_LevelKeisan2.h"
#include "heights/screens/frmRD_JyudanPlan.h"
#include "heights/screens/frmVertical2.h"

void addHeightsWindows()
{
    addWindow<frmKoutei_Hosei>("frmKoutei_Hosei");
    addWindow<frmVertical2>("frmVertical2");
    addWindow<frmRD_JyudanPlan>("frmRD_JyudanPlan");
    addWindow<frmK_LevelKeisan2>("frmK_LevelKeisan2");
    addWindow<frmCompSlope>("frmCompSlope");
}
