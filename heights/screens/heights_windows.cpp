/*
 * Registers the two height screens, each under its own class name.
 */
#include "heights/screens/heights_windows.h"

#include "core/screens/window_registry.h"
#include "heights/screens/frmK_LevelKeisan2.h"
#include "heights/screens/frmRD_JyudanPlan.h"

void addHeightsWindows()
{
    addWindow<frmRD_JyudanPlan>("frmRD_JyudanPlan");
    addWindow<frmK_LevelKeisan2>("frmK_LevelKeisan2");
}
