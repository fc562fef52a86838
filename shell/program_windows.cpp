/*
 * Registers the program's windows with the window registry once, group by group, the version
 * window among them.
 */
#include "shell/program_windows.h"

#include "batch/screens/batch_windows.h"
#include "cogo/screens/cogo_windows.h"
#include "core/screens/window_registry.h"
#include "geodesy/screens/geodesy_windows.h"
#include "road/screens/road_windows.h"
#include "heights/screens/heights_windows.h"
#include "shell/frmDAVURedavVersion.h"

void addProgramWindows()
{
    // The lambda runs only on the first call, under C++'s thread-safe static initialisation; later
    // calls find it done and return at once.
    static const bool added = [] {
        addGeodesyWindows();
        addCogoWindows();
        addRoadWindows();
        addHeightsWindows();
        addWindow<frmDAVURedavVersion>("frmDAVURedavVersion");
        addBatchWindows();
        return true;
    }();
    (void)added;
}
