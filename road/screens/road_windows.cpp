#include "road/screens/road_windows.h"

#include "core/screens/window_registry.h"
#include "road/screens/frmRD_Suisen.h"
#include "road/screens/frmRD_SuisenMenu.h"
#include "road/screens/frmRD_SuisenYouzu.h"
#include "road/screens/frmRD_Tyukan.h"
#include "road/screens/frmRD_TyukanMenu.h"
#include "road/screens/frmRD_TyukanYouzu.h"

void addRoadWindows()
{
    addWindow<frmRD_TyukanMenu>("frmRD_TyukanMenu");
    addWindow<frmRD_Tyukan>("frmRD_Tyukan");
    addWindow<frmRD_TyukanYouzu>("frmRD_TyukanYouzu");
    addWindow<frmRD_SuisenMenu>("frmRD_SuisenMenu");
    addWindow<frmRD_Suisen>("frmRD_Suisen");
    addWindow<frmRD_SuisenYouzu>("frmRD_SuisenYouzu");
}
