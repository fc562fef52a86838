/*
 * Converts twip placements to pixels at a widget's logical DPI, separately for each axis.
 */
#include "core/screens/placement.h"

#include <QWidget>

namespace {

// Rounds to the nearest pixel: 100 twips at 96 dpi gives (9600 + 720) / 1440 = 7.
int scaled(int twips, int dpi) { return (twips * dpi + 720) / 1440; }

} // namespace

int twipsToPixelsX(int twips, const QWidget* widget) { return scaled(twips, widget->logicalDpiX()); }
int twipsToPixelsY(int twips, const QWidget* widget) { return scaled(twips, widget->logicalDpiY()); }

QRect toPixels(const Twips& twips, const QWidget* widget)
{
    return {twipsToPixelsX(twips.left, widget), twipsToPixelsY(twips.top, widget), twipsToPixelsX(twips.width, widget),
            twipsToPixelsY(twips.height, widget)};
}
