#include "road/screens/road_windows.h"

#include "core/screens/window_registry.h"
#include "road/screens/frmKaniGosa.h"
#include "road/screens/frmRD_CloKouten.h"
#include "road/screens/frmRD_CloKoutenMenu.h"
#include "road/screens/frmRD_CloKoutenYouzu.h"
#include "road/screens/frmRD_Suisen.h"
#include "road/screens/frmRD_SuisenMenu.h"
#include "road/screens/frmRD_SuisenYouzu.h"
#include "road/screens/frmRD_Tyukan.h"
#include "road/screens/frmRD_TyukanMenu.h"
#include "road/screens/frmRD_TyukanYouzu.h"
#include "road/screens/frmRD_YousoData.h"
#include "road/screens/frmRD_YousoKuro.h"
#include "road/screens/frmRD_YousoTan.h"

void addRoadWindows()
{
    addWindow<frmRD_YousoData>("frmRD_YousoData");
    addWindow<frmRD_YousoKuro>("frmRD_YousoKuro");
    addWindow<frmRD_YousoTan>("frmRD_YousoTan");
    addWindow<frmRD_TyukanMenu>("frmRD_TyukanMenu");
    addWindow<frmRD_Tyukan>("frmRD_Tyukan");
    addWindow<frmRD_TyukanYouzu>("frmRD_TyukanYouzu");
    addWindow<frmRD_SuisenMenu>("frmRD_SuisenMenu");
    addWindow<frmRD_Suisen>("frmRD_Suisen");
    addWindow<frmRD_SuisenYouzu>("frmRD_SuisenYouzu");
    addWindow<frmRD_CloKoutenMenu>("frmRD_CloKoutenMenu");
    addWindow<frmRD_CloKouten>("frmRD_CloKouten");
    addWindow<frmRD_CloKoutenYouzu>("frmRD_CloKoutenYouzu");
    addWindow<frmKaniGosa>("frmKaniGosa");
}
