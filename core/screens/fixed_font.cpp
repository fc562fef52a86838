/*
 * Chooses the grid's fixed font once: the first pixel size at which a digit, a double-byte
 * character and the degree sign line up in columns, falling back to 12 pixels.
 */
#include "core/screens/fixed_font.h"

#include <QFontMetrics>
#include <QStringList>

namespace {

bool columnsLineUp(const QFont& font)
{
    const QFontMetrics metrics(font);
    // A double-byte character and the degree sign must each be exactly two digit widths, so that
    // widths counted in single-byte columns match what is drawn.
    const int single = metrics.horizontalAdvance(QLatin1Char('0'));
    return single > 0 && metrics.horizontalAdvance(QStringLiteral("測")) == 2 * single
        && metrics.horizontalAdvance(QStringLiteral("°")) == 2 * single;
}

QFont makeFixedFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic")});
    font.setStyleHint(QFont::TypeWriter);
    // Sizes near the usual 9-point text, nearest first.
    for (int size : {12, 14, 16, 10, 13, 11, 15}) {
        font.setPixelSize(size);
        if (columnsLineUp(font))
            return font;
    }
    font.setPixelSize(12);
    return font;
}

} // namespace

QFont fixedFont()
{
    // Built on the first call and kept; every later call returns a copy of the same font.
    static const QFont font = makeFixedFont();
    return font;
}
