#include "road/screens/road_windows.h"

#include "core/screens/window_registry.h"
#include "road/screens/frmRD_YousoData.h"
#include "road/screens/frmRD_YousoKuro.h"
#include "road/screens/frmRD_YousoTan.h"

void addRoadWindows()
{
    addWindow<frmRD_YousoData>("frmRD_YousoData");
    addWindow<frmRD_YousoKuro>("frmRD_YousoKuro");
    addWindow<frmRD_YousoTan>("frmRD_YousoTan");
}
