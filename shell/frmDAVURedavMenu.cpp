#include "shell/frmDAVURedavMenu.h"

#include "core/screens/window_registry.h"
#include "shell/bas_DAVURedavFormSentaku.h"

#include <QMdiArea>

using namespace bas_DAVURedavFormSentaku;

namespace {

// The list texts of the catalogue entries, in order.
QStringList entryTexts()
{
    QStringList texts;
    for (int n = 1; const WindowRow* row = catalogueRow(n); ++n)
        texts << QString::fromUtf8(row->catalogueText);
    return texts;
}

} // namespace

frmDAVURedavMenu::frmDAVURedavMenu(QMdiArea* area, QWidget* parent)
    : ListCatalogue("frmDAVURedavMenu", QString::fromUtf8(windowRow("frmDAVURedavMenu")->caption), entryTexts(), parent),
      area_(area)
{
}

void frmDAVURedavMenu::List1_Click()
{
    AllClose(area_);
    FormSentaku(area_, static_cast<int16_t>(chosenEntry()));
}

void frmDAVURedavMenu::cmdEnd_Click()
{
    AllClose(area_);
    QWidget* mainWindow = window();
    closeHostedWindow(this);
    mainWindow->close();
}

// A calculation that is open keeps what was typed in it: choosing it again
// acts only once its window has been closed.
bool frmDAVURedavMenu::choosesAgain(int n) const
{
    const WindowRow* row = catalogueRow(n);
    return !row || !findWindow(area_, row->name);
}
