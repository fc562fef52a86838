#pragma once
// Opening a calculation by its catalogue number, and closing every calculation
// window: the two routines behind the catalogue and the main window's menu.

#include <cstdint>

class QMdiArea;

namespace bas_DAVURedavFormSentaku {

// Opens the window of catalogue entry n (1-22) in area, placed as the
// catalogue says, or brings it forward when it is open already. Any other
// number, and a calculation not available yet, does nothing.
void FormSentaku(QMdiArea* area, int16_t n);

// Closes the version window and every calculation window, in a fixed order;
// the catalogue and the main window stay.
void AllClose(QMdiArea* area);

} // namespace bas_DAVURedavFormSentaku
