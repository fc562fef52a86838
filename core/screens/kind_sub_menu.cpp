/*
 * Implements the kind sub-menu's buttons: each kind button runs PanelSentaku and then opens the
 * calculation's screen and diagram through the registry's openWindow, while "終了" clears the kind
 * and closes the sub-menu. KeisanSyurui in programValues is the state shared with the opened
 * windows.
 */
#include "core/screens/kind_sub_menu.h"
#include "ui_kind_sub_menu.h"

#include "core/screens/controls.h"
#include "core/screens/diagram_window.h"
#include "core/screens/panel_highlight.h"
#include "core/screens/program_values.h"
#include "core/screens/window_registry.h"

KindSubMenu::KindSubMenu(const char* name, const std::array<const char*, kKinds>& kindCaptions,
                         Calculation calculation, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::KindSubMenu>()), calculation_(std::move(calculation))
{
    ui->setupUi(this);
    setObjectName(name);
    setWindowTitle(QString::fromUtf8(windowRow(name)->caption));
    setAttribute(Qt::WA_DeleteOnClose);
    // Each lambda captures its own kind by value, so button 2 always reports kind 2.
    for (int16_t kind = 1; kind <= kKinds; ++kind) {
        kindButton(kind)->setText(QString::fromUtf8(kindCaptions[static_cast<std::size_t>(kind - 1)]));
        connect(kindButton(kind), &QAbstractButton::clicked, this, [this, kind] { kindClicked(kind); });
    }
    connect(ui->cmdEnd, &QAbstractButton::clicked, this, &KindSubMenu::cmdEnd_Click);
    controls::applyFormConventions(this);
}

KindSubMenu::~KindSubMenu() = default;

QAbstractButton* KindSubMenu::kindButton(int kind) const
{
    switch (kind) {
    case 0:
        return ui->cmdEnd;
    case 1:
        return ui->cmdTyokusen;
    case 2:
        return ui->cmdTankyoku;
    case 3:
        return ui->cmdKurosoidoH;
    default:
        return nullptr;
    }
}

// A kind's panel is whatever widget holds its button in the form.
QWidget* KindSubMenu::panel(int kind) const { return kindButton(kind)->parentWidget(); }

void KindSubMenu::kindClicked(int16_t kind)
{
    // The old windows close before KeisanSyurui changes, and the new value is written before the
    // screen opens, so the screen and diagram read the kind just chosen.
    PanelSentaku(panel(kind));
    programValues().KeisanSyurui = kind;
    QMdiArea* area = mainArea(this);
    // Without a main area the panel is still highlighted and the kind still written, but nothing
    // opens.
    if (!area)
        return;
    QWidget* screen = openWindow(area, calculation_.screen);
    // qobject_cast gives nullptr when the opened window is not a DiagramWindow, and then accompany
    // is skipped.
    auto* diagram = qobject_cast<DiagramWindow*>(openWindow(area, calculation_.diagram));
    if (screen && diagram)
        diagram->accompany(screen);
}

void KindSubMenu::cmdEnd_Click()
{
    // SSPanel4 is the panel of "終了", so ending also closes the calculation's windows before the
    // sub-menu closes itself.
    PanelSentaku(ui->SSPanel4);
    programValues().KeisanSyurui = 0;
    closeHostedWindow(this);
}

void KindSubMenu::PanelSentaku(QWidget* chosen)
{
    highlightPanel(chosen, {ui->SSPanel1, ui->SSPanel2, ui->SSPanel3, ui->SSPanel4});
    QMdiArea* area = mainArea(this);
    if (!area)
        return;
    // Result windows close first, then the screen and its diagram.
    for (const char* result : calculation_.results)
        closeWindow(area, result);
    closeWindow(area, calculation_.screen);
    closeWindow(area, calculation_.diagram);
}
