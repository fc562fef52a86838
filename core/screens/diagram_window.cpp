#include "core/screens/diagram_window.h"

#include "core/screens/placement.h"
#include "core/screens/program_values.h"
#include "core/screens/sketch.h"
#include "core/screens/window_registry.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>

namespace {

// Twips in a sketch unit: a pixel at 96 dpi.
constexpr int kTwipsPerUnit = 15;

} // namespace

DiagramWindow::DiagramWindow(const char* name, QWidget* parent)
    : QWidget(parent), kind_(programValues().KeisanSyurui)
{
    setObjectName(name);
    setWindowTitle(QString::fromUtf8(windowRow(name)->caption));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void DiagramWindow::setSketchSize(QSize size)
{
    sketchSize_ = size;
    setFixedSize(twipsToPixelsX(size.width() * kTwipsPerUnit, this),
                 twipsToPixelsY(size.height() * kTwipsPerUnit, this));
}

void DiagramWindow::accompany(QWidget* screen)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    // Opening this window made it the active one: the screen takes that back.
    if (sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    screenHost_ = sub ? static_cast<QWidget*>(sub) : screen;
    screenHost_->installEventFilter(this);
}

// The screen closing (by 終了, its close box, or with every calculation)
// closes this window too; a main window that goes deletes both at once.
bool DiagramWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == screenHost_ && event->type() == QEvent::Close)
        closeHostedWindow(this);
    return QWidget::eventFilter(watched, event);
}

void DiagramWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Sketch sketch(painter, sketchSize_, sketchSize_.isEmpty() ? 1.0 : double(width()) / sketchSize_.width());
    drawSketch(sketch);
}
