/*
 * Records, under its class name, how each geodesy screen is built, so that the window registry can
 * create it from that name.
 */
#include "geodesy/screens/geodesy_windows.h"

#include "core/screens/window_registry.h"
#include "geodesy/screens/frmAreaCoordCnge_Keisan2.h"
#include "geodesy/screens/frmBLH_XYZkeisan2.h"
#include "geodesy/screens/frmBL_Mesh.h"
#include "geodesy/screens/frmBL_XY_Keisan2.h"
#include "geodesy/screens/frmReverseComp.h"
#include "geodesy/screens/frmSA_Keisan2.h"
#include "geodesy/screens/frmST_Keisan2.h"

// This must run before any of these windows is asked for by name, because addWindow is what
// records how each one is made.
void addGeodesyWindows()
{
    addWindow<frmST_Keisan2>("frmST_Keisan2");
    addWindow<frmSA_Keisan2>("frmSA_Keisan2");
    addWindow<frmBL_XY_Keisan2>("frmBL_XY_Keisan2");
    addWindow<frmBLH_XYZkeisan2>("frmBLH_XYZkeisan2");
    addWindow<frmAreaCoordCnge_Keisan2>("frmAreaCoordCnge_Keisan2");
    addWindow<frmBL_Mesh>("frmBL_Mesh");
    addWindow<frmReverseComp>("frmReverseComp");
}
