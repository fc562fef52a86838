/*
 * Registers frmIkkatuKeisan with the window registry under its own name.
 */
#include "batch/screens/batch_windows.h"

#include "batch/screens/frmIkkatuKeisan.h"
#include "core/screens/window_registry.h"

void addBatchWindows() { addWindow<frmIkkatuKeisan>("frmIkkatuKeisan"); }
