// Each centreline screen fits the window the main window gives it, in each
// kind, with the program's font, and shows its widest results without
// clipping them; the sub-menus show their buttons whole; the diagrams draw
// their sketch at the size of their kind.

#include "core/screens/program_values.h"
#include "road/screens/frmRD_Suisen.h"
#include "road/screens/frmRD_SuisenMenu.h"
#include "road/screens/frmRD_SuisenYouzu.h"
#include "road/screens/frmRD_Tyukan.h"
#include "road/screens/frmRD_TyukanMenu.h"
#include "road/screens/frmRD_TyukanYouzu.h"
#include "tests/support/screen_layout.h"

#include <QAbstractButton>
#include <QImage>

namespace {

using RoadLayout = ScreenLayoutTest;

// Each kind is written to KeisanSyurui before the screen is placed; Option6 asks for six decimals,
// and the large negative coordinates make the results as wide as the fields must show.
TEST_F(RoadLayout, IntermediatePointsInEachKindWithSixDecimals)
{
    for (const int16_t kind : {int16_t{1}, int16_t{2}, int16_t{3}}) {
        programValues().KeisanSyurui = kind;
        auto* screen = place<frmRD_Tyukan>();
        click(screen, "Option6");
        // The radius is typed only for kinds 2 and 3; kind 1 gets none.
        if (kind != 1)
            enter({{child(screen, "txtR"), "-2000"}});
        enter({{child(screen, "txtBCTD"), "12345.678"}, {child(screen, "txtBCX"), "-299000.1235"},
               {child(screen, "txtBCY"), "-299000.6543"}, {child(screen, "txtBCT"), "180"},
               {child(screen, "txtPTD"), "11345.678"}});
        // PTD 11345.678 lies 1000 before BCTD 12345.678, so PL reads -1 000.000000, with a space
        // grouping the thousands, in every kind.
        EXPECT_EQ(textOf(screen, "txtPL"), "  -1 000.000000   ") << kind;
        // For PX only the length, 18 characters, is checked in each kind, not its digits.
        EXPECT_EQ(textOf(screen, "txtPX").size(), 18) << kind;
        expectNothingClipped(screen);
        // The screen's parent is the sub-window it was placed in; closing it lets the next kind
        // start with a fresh screen.
        screen->parentWidget()->close();
    }
}

// Same pass as for the intermediate points, except that kind 3 takes a radius of -1000 and the
// free point differs in kind 1.
TEST_F(RoadLayout, PerpendicularInEachKindWithSixDecimals)
{
    for (const int16_t kind : {int16_t{1}, int16_t{2}, int16_t{3}}) {
        programValues().KeisanSyurui = kind;
        auto* screen = place<frmRD_Suisen>();
        click(screen, "Option6");
        if (kind != 1)
            enter({{child(screen, "txtR"), kind == 2 ? "-2000" : "-1000"}});
        enter({{child(screen, "txtBCTD"), "12345.678"}, {child(screen, "txtBCX"), "-299000.1235"},
               {child(screen, "txtBCY"), "-299000.6543"}, {child(screen, "txtBCT"), "180"},
               {child(screen, "txtNiniX"), "-299999.1235"},
               {child(screen, "txtNiniY"), kind == 1 ? "-175544.530844" : "-299100.6543"}});
        if (kind == 1) {
            // Only kind 1's offset is pinned: its free point makes PW fill the field with its L
            // prefix and six decimals.
            EXPECT_EQ(textOf(screen, "txtPW"), "L 123 456.123456   ");
        }
        expectNothingClipped(screen);
        screen->parentWidget()->close();
    }
}

TEST_F(RoadLayout, SubMenusShowTheirButtonsWhole)
{
    // Both sub-menus are placed in one pass; the static_cast gives the braced list a single
    // element type.
    for (QWidget* menu : {static_cast<QWidget*>(place<frmRD_TyukanMenu>()),
                          static_cast<QWidget*>(place<frmRD_SuisenMenu>())}) {
        expectNothingClipped(menu);
        // Each button must be at least 8 pixels wider than its text's advance, leaving room beside
        // the text.
        for (const QAbstractButton* button : menu->findChildren<QAbstractButton*>())
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width())
                << button->text().toStdString();
    }
}

// Each diagram takes the size of its kind and draws its sketch: the element
// in black and the point found in red.
TEST_F(RoadLayout, DiagramsDrawTheSketchOfTheirKind)
{
    for (const int16_t kind : {int16_t{1}, int16_t{2}, int16_t{3}}) {
        programValues().KeisanSyurui = kind;
        for (QWidget* diagram :
             {static_cast<QWidget*>(new frmRD_TyukanYouzu), static_cast<QWidget*>(new frmRD_SuisenYouzu)}) {
            // Kind 1 takes 400 by 260 and the curve kinds 440 by 290; times 15 gives twips, so 400
            // becomes 6000 twips before the conversion to pixels.
            const QSize size = kind == 1 ? QSize(400, 260) : QSize(440, 290);
            EXPECT_EQ(diagram->size(), QSize(twipsToPixelsX(size.width() * 15, diagram),
                                             twipsToPixelsY(size.height() * 15, diagram)));
            // grab paints the diagram into a pixmap, so its sketch can be counted without showing
            // it.
            const QImage sketch = diagram->grab().toImage();
            int red = 0, dark = 0;
            for (int y = 0; y < sketch.height(); ++y) {
                for (int x = 0; x < sketch.width(); ++x) {
                    const QColor c = sketch.pixelColor(x, y);
                    // Pure red pixels count as the point found, pixels with lightness below 80 as
                    // the element line.
                    red += c == QColor(Qt::red) ? 1 : 0;
                    dark += c.lightness() < 80 ? 1 : 0;
                }
            }
            // The thresholds of 20 red and 400 dark pixels only prove that something was drawn,
            // not where.
            EXPECT_GT(red, 20) << diagram->objectName().toStdString() << " " << kind;
            EXPECT_GT(dark, 400) << diagram->objectName().toStdString() << " " << kind;
            // The diagram was created without a parent, so it is deleted here.
            delete diagram;
        }
    }
}

} // namespace
