/*
 * Opens a catalogue entry's window at a placement derived from its registry row, and closes every
 * calculation window in the registry's closing order.
 */
#include "shell/bas_DAVURedavFormSentaku.h"

#include "core/screens/window_registry.h"

#include <QMdiArea>

namespace bas_DAVURedavFormSentaku {
namespace {

// Where the catalogue opens the window of an entry.
Twips placementOf(const WindowRow& row)
{
    // A row without a designed placement falls back to this rectangle before the kind of opening
    // is applied.
    const Twips designed = row.placement.value_or(Twips{4500, 1100, 0, 0});
    switch (row.opens) {
    case WindowRow::Opens::UnderCatalogue: {
        // Second-level catalogues sit just under the catalogue window.
        const Twips catalogue = *windowRow("frmDAVURedavMenu")->placement;
        // The top is the catalogue's height plus 50: a catalogue 6000 high puts the window's top
        // at 6050, and its left matches the catalogue's left.
        return {catalogue.left, catalogue.height + 50, designed.width, designed.height};
    }
    case WindowRow::Opens::Left4500:
        return {4500, designed.top, designed.width, designed.height};
    case WindowRow::Opens::Designed:
        break;
    }
    return designed;
}

} // namespace

void FormSentaku(QMdiArea* area, int16_t n)
{
    if (const WindowRow* row = catalogueRow(n))
        openWindow(area, row->name, placementOf(*row));
}

void AllClose(QMdiArea* area)
{
    for (const WindowRow* row : closingOrder())
        closeWindow(area, row->name);
}

} // namespace bas_DAVURedavFormSentaku
