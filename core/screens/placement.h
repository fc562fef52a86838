#pragma once
// Window placements in twips (1440 per inch) and their conversion to pixels
// of a screen.

#include <QRect>

class QWidget;

struct Twips {
    int left, top, width, height;
};

// Pixels at the logical DPI of the screen that widget is on.
QRect toPixels(const Twips& twips, const QWidget* widget);
int twipsToPixelsX(int twips, const QWidget* widget);
int twipsToPixelsY(int twips, const QWidget* widget);
