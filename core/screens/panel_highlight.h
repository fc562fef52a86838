#pragma once
// Three-dimensional panels that each hold one of a set of buttons: the panel
// of the chosen button shows pure green (RGB 0, 255, 0), the others the
// button face, so the surveyor sees which choice is in force.

#include <initializer_list>

class QWidget;

// Colours the panels: chosen green, every other one of panels the button face.
void highlightPanel(const QWidget* chosen, std::initializer_list<QWidget*> panels);
