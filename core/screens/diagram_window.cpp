/*
 * A window that draws a sketch scaled to its fixed size, stays beside a calculation screen and
 * closes when that screen is destroyed. The calculation kind is read from programValues when the
 * window is made.
 */
#include "core/screens/diagram_window.h"

#include "core/screens/placement.h"
#include "core/screens/program_values.h"
#include "core/screens/sketch.h"
#include "core/screens/window_registry.h"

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
    // A sketch unit is 15 twips, so a sketch 400 units wide needs 6000 twips, which are converted
    // to this window's pixels.
    setFixedSize(twipsToPixelsX(size.width() * kTwipsPerUnit, this),
                 twipsToPixelsY(size.height() * kTwipsPerUnit, this));
}

void DiagramWindow::accompany(QWidget* screen)
{
    // Opening this window made it the active one: the screen takes that back.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget()); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    // The connection has this window as its context, so it ends if this window is destroyed first.
    connect(screen, &QObject::destroyed, this, [this] { closeHostedWindow(this); });
}

void DiagramWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // An empty sketch size takes scale 1 instead of dividing by a zero or negative width.
    Sketch sketch(painter, sketchSize_.isEmpty() ? 1.0 : double(width()) / sketchSize_.width());
    drawSketch(sketch);
}
