/*
 * Catalogue of intersection calculations, built on ListCatalogue with its caption taken from the
 * window registry and its rows from bas_KoutenFormSentaku. Opening it sets the decimals to 3. Each
 * choice, the end button and the window's close all go through CloseAll first.
 */
#include "cogo/screens/frmKoutenMenu.h"

#include "cogo/screens/bas_KoutenFormSentaku.h"
#include "core/screens/program_values.h"
#include "core/screens/window_registry.h"

#include <QCloseEvent>

frmKoutenMenu::frmKoutenMenu(QWidget* parent)
    : ListCatalogue("frmKoutenMenu", QString::fromUtf8(windowRow("frmKoutenMenu")->caption),
                    bas_KoutenFormSentaku::entryTexts(), parent)
{
    // Form_Load
    programValues().KeisanKeta = 3;
}

void frmKoutenMenu::closeEvent(QCloseEvent* event)
{
    // The open intersection screens are closed before the catalogue itself.
    CloseAll();
    ListCatalogue::closeEvent(event);
}

void frmKoutenMenu::List1_Click()
{
    CloseAll();
    // The kind chosen is stored in KeisanSyurui, where frmKouten_Tyoku reads it when it opens.
    const auto n = static_cast<int16_t>(chosenEntry());
    programValues().KeisanSyurui = n;
    // Nothing opens when the catalogue has no main area.
    if (QMdiArea* area = mainArea(this))
        bas_KoutenFormSentaku::FormSentaku(area, n);
}

void frmKoutenMenu::cmdEnd_Click()
{
    CloseAll();
    closeHostedWindow(this);
}

// Choosing the kind on screen again opens its screen afresh.
bool frmKoutenMenu::choosesAgain(int) const { return true; }

void frmKoutenMenu::CloseAll()
{
    if (QMdiArea* area = mainArea(this))
        bas_KoutenFormSentaku::CloseAll(area);
}
