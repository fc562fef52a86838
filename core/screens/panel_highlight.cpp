/*
 * Colours a set of panels by their background palette role, green for the chosen one.
 */
#include "core/screens/panel_highlight.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

void highlightPanel(const QWidget* chosen, std::initializer_list<QWidget*> panels)
{
    const QColor green(0, 255, 0);
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    for (QWidget* panel : panels) {
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, panel == chosen ? green : buttonFace);
        panel->setPalette(palette);
        // Without auto-fill the panel does not paint its Window colour, so the highlight would not
        // show.
        panel->setAutoFillBackground(true);
    }
}
