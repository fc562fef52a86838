/*
 * Builds the main window around an MDI area. The constructor registers the program windows, takes
 * this window's caption and placement from the registry, builds the menus and toolbars, loads the
 * settings into programValues and shows the catalogue. Menu items and toolbar buttons end in
 * chooseCalculation, FormSentaku or openWindow on that same area. The background colour is kept in
 * programValues as 0x00BBGGRR, converted by toColor and toBgr. When the user confirms, closeEvent
 * writes the colour and the zone back to the settings file.
 */
#include "shell/MDIDAVURedav.h"

#include "shell/bas_DAVURedavFormSentaku.h"
#include "shell/calculator.h"
#include "shell/frmDAVURedavMenu.h"
#include "shell/frmDAVURedavVersion.h"
#include "core/screens/message_boxes.h"
#include "shell/pictures.h"
#include "core/screens/window_registry.h"
#include "shell/program_windows.h"
#include "core/screens/program_values.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>

using namespace bas_DAVURedavFormSentaku;

namespace {

// 0x00BBGGRR as a colour, and back.
QColor toColor(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
// For example, red 0x12, green 0x34 and blue 0x56 give 0x563412, which toColor turns back into the
// same colour.
uint32_t toBgr(const QColor& c)
{
    return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8
        | static_cast<uint32_t>(c.blue()) << 16;
}


} // namespace

MDIDAVURedav::MDIDAVURedav(const QString& settingsFolder, QWidget* parent)
    : QMainWindow(parent), settings_(settingsFolder), area_(new QMdiArea(this)), CommonDialog1(new QColorDialog(this))
{
    // Registration comes first because windowRow, createMenus and ShowCatalogue read the registry.
    // The row of this window must exist, since it is dereferenced without a check.
    addProgramWindows();
    const WindowRow& row = *windowRow("MDIDAVURedav");
    setObjectName(row.name);
    setWindowTitle(QString::fromUtf8(row.caption));
    area_->setObjectName("MDIArea");
    setCentralWidget(area_);
    CommonDialog1->setObjectName("CommonDialog1");
    createMenus();
    createToolbars();

    setGeometry(toPixels(*row.placement, this));
    setWindowState(Qt::WindowMaximized);

    const Settings settings = settings_.load();
    programValues().ZahyoKei = settings.zone;
    programValues().BackColor = settings.color;
    applyBackColor();
    ShowCatalogue();
}

void MDIDAVURedav::createMenus()
{
    QMenu* menu = menuBar()->addMenu("メニュー");
    menu->setObjectName("Menu");
    // The calculations that have a menu item, in catalogue order.
    for (const WindowRow& row : windowRegistry()) {
        // Rows with catalogue number 0, or without a menu item object name, get no menu entry.
        if (row.catalogue == 0 || !row.menuItem)
            continue;
        QAction* action = menu->addAction(QString::fromUtf8(row.menuText));
        action->setObjectName(row.menuItem);
        const int16_t n = row.catalogue;
        // n is captured by value, so each action opens its own entry.
        connect(action, &QAction::triggered, this, [this, n] { chooseCalculation(n); });
    }
    menu->addSeparator();
    QAction* end = menu->addAction("DAVURedavの終了");
    end->setObjectName("end");
    // Ending goes through close, so closeEvent still asks before the program ends.
    connect(end, &QAction::triggered, this, &QWidget::close);

    // The batch calculation of point files, beside the menu.
    const WindowRow& batch = *windowRow("frmIkkatuKeisan");
    QAction* batchItem = menuBar()->addAction(QString::fromUtf8(batch.menuText));
    batchItem->setObjectName(batch.menuItem);
    // Unlike the menu entries, this opens the window without closing the catalogue or any open
    // calculation.
    connect(batchItem, &QAction::triggered, this, [this] { openWindow(area_, "frmIkkatuKeisan"); });

    // A caption of full-width blanks pushes the version menu to the right.
    QAction* spacer = menuBar()->addAction("　　　　　　　　　　　　　　　　　　　　");
    spacer->setObjectName("Spacer");
    spacer->setEnabled(false);
    QAction* version = menuBar()->addAction("バージョン情報");
    version->setObjectName("Version");
    connect(version, &QAction::triggered, this, &MDIDAVURedav::Version_Click);
}

void MDIDAVURedav::createToolbars()
{
    struct Button {
        const char* toolbar;
        QIcon icon;
        const char* tip;
        void (MDIDAVURedav::*handler)();
    };
    const Button buttons[] = {
        {"Toolbar2", pictures::colourIcon(), "背景色", &MDIDAVURedav::Toolbar2_Click},
        {"Toolbar3", pictures::intersectionIcon(), "交点計算", &MDIDAVURedav::Toolbar3_Click},
        {"Toolbar4", pictures::calculatorIcon(), "電卓（Wiondows）", &MDIDAVURedav::Toolbar4_Click},
    };
    // Toolbar1 carries no button.
    auto* toolbar1 = new QToolBar(this);
    toolbar1->setObjectName("Toolbar1");
    addToolBar(toolbar1);
    // Each button gets a toolbar of its own, and its action is named after that toolbar, for
    // example Toolbar2Button.
    for (const Button& b : buttons) {
        auto* toolbar = new QToolBar(this);
        toolbar->setObjectName(b.toolbar);
        addToolBar(toolbar);
        QAction* action = toolbar->addAction(b.icon, QString());
        action->setObjectName(QString::fromLatin1(b.toolbar) + "Button");
        action->setToolTip(QString::fromUtf8(b.tip));
        connect(action, &QAction::triggered, this, b.handler);
    }
}

void MDIDAVURedav::ShowCatalogue()
{
    // An open catalogue is only brought forward; a closed one is made again at its registered
    // placement.
    if (!bringForward(area_, "frmDAVURedavMenu"))
        showPlaced(area_, new frmDAVURedavMenu(area_), *windowRow("frmDAVURedavMenu")->placement);
}

void MDIDAVURedav::chooseCalculation(int16_t n)
{
    // The catalogue and every calculation window close first, which leaves entry n as the only
    // calculation open.
    closeWindow(area_, "frmDAVURedavMenu");
    AllClose(area_);
    FormSentaku(area_, n);
}

void MDIDAVURedav::applyBackColor() { area_->setBackground(toColor(programValues().BackColor)); }

void MDIDAVURedav::Toolbar2_Click()
{
    // A cancelled dialog keeps the colour the background had.
    CommonDialog1->setCurrentColor(toColor(programValues().BackColor));
    if (CommonDialog1->exec() != QDialog::Accepted)
        return;
    programValues().BackColor = toBgr(CommonDialog1->selectedColor());
    applyBackColor();
}

// Opens catalogue entry 11 without closing the catalogue or other calculations, unlike the menu.
void MDIDAVURedav::Toolbar3_Click() { FormSentaku(area_, 11); }

void MDIDAVURedav::Toolbar4_Click()
{
    if (!startCalculator())
        showMessage(this, QMessageBox::Information, "DAVURedav",
                    "電卓プログラムが見つかりませんでした。\r\n"
                    "gnome-calculator、kcalc、galculator、mate-calc、xcalc のいずれかをインストールしてください。");
}

void MDIDAVURedav::Version_Click()
{
    openWindow(area_, "frmDAVURedavVersion");
}

void MDIDAVURedav::closeEvent(QCloseEvent* event)
{
    // The subwindows close before the question, so answering No reopens the catalogue, which
    // closed along with the rest.
    area_->closeAllSubWindows();
    const auto answer = messageBoxes().show(this, QMessageBox::Question, "DAVURedav", "DAVURedav を終了しますか ？",
                                            QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        event->ignore();
        ShowCatalogue();
        return;
    }
    const Settings settings{programValues().ZahyoKei, programValues().BackColor};
    // A failed save shows a warning with the file path, yet the program still ends.
    if (!settings_.save(settings))
        showMessage(this, QMessageBox::Warning, "DAVURedav",
                    "設定ファイルを保存できませんでした。\r\n" + settings_.path());
    event->accept();
}
