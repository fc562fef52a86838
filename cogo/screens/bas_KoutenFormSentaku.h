#pragma once
// The routines behind the intersection catalogue: its entries, opening the
// screen of a chosen kind, and closing every intersection screen.

#include <QStringList>
#include <cstdint>

class QMdiArea;

namespace bas_KoutenFormSentaku {

// The texts of the nine entries, in the order of their kinds 1-9.
QStringList entryTexts();

// Opens the screen of kind n in area at its designed placement; any other
// number, and a screen not available yet, opens nothing. The screen reads its
// kind from KeisanSyurui, which the caller has written.
void FormSentaku(QMdiArea* area, int16_t n);

// Closes every intersection screen that is open.
void CloseAll(QMdiArea* area);

} // namespace bas_KoutenFormSentaku
