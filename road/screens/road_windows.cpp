#include "road/screens/road_windows.h"

#include "core/screens/window_registry.h"
#include "road/screens/frmKaniGosa.h"
#include "road/screens/frmRD_CloKouten.h"
#include "road/screens/frmRD_CloKoutenMenu.h"
#include "road/screens/frmRD_CloKoutenYouzu.h"

void addRoadWindows()
{
    addWindow<frmRD_CloKoutenMenu>("frmRD_CloKoutenMenu");
    addWindow<frmRD_CloKouten>("frmRD_CloKouten");
    addWindow<frmRD_CloKoutenYouzu>("frmRD_CloKoutenYouzu");
    addWindow<frmKaniGosa>("frmKaniGosa");
}
