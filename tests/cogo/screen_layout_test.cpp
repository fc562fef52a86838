// Each screen fits the window the main window gives it, with the program's
// font, and shows its widest results without clipping them.

#include "cogo/screens/frm2En_Sessen.h"
#include "cogo/screens/frm3Ten_Hei.h"
#include "cogo/screens/frmEn_En.h"
#include "cogo/screens/frmEn_Sessen.h"
#include "cogo/screens/frmEn_Tyoku.h"
#include "cogo/screens/frmGyakuTrvST2.h"
#include "cogo/screens/frmKoutenMenu.h"
#include "cogo/screens/frmKouten_Tyoku.h"
#include "cogo/screens/frmOpenTrv2.h"
#include "core/screens/program_values.h"
#include "tests/support/screen_layout.h"

#include <QListWidget>
#include <QScrollBar>

namespace {

using CogoLayout = ScreenLayoutTest;

TEST_F(CogoLayout, InverseListWithSixDecimals)
{
    // Each expected value can be traced from its inputs. Here the two points differ by 246 913.578
    // and 197 530.8642, so the distance is √(246 913.578² + 197 530.8642²) ≈ 316 203.664, shown
    // with six decimals and space digit groups.
    auto* screen = place<frmGyakuTrvST2>();
    click(screen, "Option3");
    click(screen, "Opt6");
    enter({{child(screen, "txtX1"), "-123456.789"}, {child(screen, "txtY1"), "-98765.4321"},
           {child(screen, "txtX2"), "123456.789"}, {child(screen, "txtY2"), "98765.4321"}});
    EXPECT_EQ(textOf(screen, "txtPS"), "   316 203.664293");
    expectNothingClipped(screen);
}

TEST_F(CogoLayout, OpenTraverseWithCoordinatesOfTheBackSight)
{
    // The back-sight point lies 5 m below the station in Y, giving a back direction of 270°.
    // Adding 89°59′59″ gives 359°59′59″.
    auto* screen = place<frmOpenTrv2>();
    click(screen, "Check1");
    enter({{child(screen, "txtBackX"), "-123456.789"}, {child(screen, "txtBackY"), "-98765.4321"},
           {child(screen, "txtKX"), "-123456.789"}, {child(screen, "txtKY"), "-98760.4321"},
           {child(screen, "txtA"), "89.5959"}, {child(screen, "txtS"), "1234.567"}});
    EXPECT_EQ(textOf(screen, "txtPT"), "359°59′59″");
    expectNothingClipped(screen);
}

// The widest coordinates of the zones with 6 decimals: (-299 999.123500, -299 999.654300).
TEST_F(CogoLayout, LineIntersectionsOfEachKindWithSixDecimals)
{
    // In each kind one line runs along X = x and the other along Y = y, so every intersection is
    // (x, y). For kind 1, the line from (x, 0) at 90° keeps X and the line from (0, y) at 180°
    // keeps Y.
    const QString x = "-299999.1235", y = "-299999.6543";
    struct Case {
        int16_t kind;
        std::vector<std::pair<const char*, QString>> typed;
    } const cases[] = {
        {1, {{"txtX1", x}, {"txtY1", "0"}, {"txtX2", "90"}, {"txtX3", "0"}, {"txtY3", y}, {"txtX4", "180"}}},
        {2,
         {{"txtX1", x}, {"txtY1", "0"}, {"txtX2", x}, {"txtY2", "10"}, {"txtX3", "0"}, {"txtY3", y}, {"txtX4", "180"}}},
        {3, {{"txtX1", x}, {"txtY1", "0"}, {"txtX2", x}, {"txtY2", "10"}, {"txtX3", "0"}, {"txtY3", y}}},
        {5,
         {{"txtX1", x}, {"txtY1", "0"}, {"txtX2", x}, {"txtY2", "10"}, {"txtX3", "0"}, {"txtY3", y}, {"txtX4", "10"},
          {"txtY4", y}}},
    };
    for (const auto& c : cases) {
        // Both program values are set before each screen is placed. The trailing space in the
        // expected texts belongs to the field format.
        programValues().KeisanSyurui = c.kind;
        programValues().KeisanKeta = 6;
        auto* screen = place<frmKouten_Tyoku>();
        for (const auto& [name, text] : c.typed)
            enter({{child(screen, name), text}});
        EXPECT_EQ(textOf(screen, "txtPX"), "-299 999.123500 ") << c.kind;
        EXPECT_EQ(textOf(screen, "txtPY"), "-299 999.654300 ") << c.kind;
        expectNothingClipped(screen);
        // The window is closed so that the next kind is placed in a fresh one.
        screen->parentWidget()->close();
    }
}

TEST_F(CogoLayout, ParallelsThroughThreePointsInContinuousMode)
{
    programValues().KeisanKeta = 6;
    // Check1 is the continuous mode. The legs lie 10 m inside the widest coordinates, and the
    // offsets of -10 move the corner out to them.
    auto* screen = place<frm3Ten_Hei>();
    click(screen, "Check1");
    enter({{child(screen, "txtX1"), "-299989.1235"}, {child(screen, "txtY1"), "0"}, {child(screen, "txtW1"), "-10"},
           {child(screen, "txtX2"), "-299989.1235"}, {child(screen, "txtY2"), "-299989.6543"},
           {child(screen, "txtX3"), "0"}, {child(screen, "txtY3"), "-299989.6543"}, {child(screen, "txtW2"), "-10"}});
    EXPECT_EQ(textOf(screen, "txtPX"), "-299 999.123500 ");
    EXPECT_EQ(textOf(screen, "txtPY"), "-299 999.654300 ");
    expectNothingClipped(screen);
}

// The circle screens with the widest coordinates of the zones and 6 decimals.
TEST_F(CogoLayout, CircleAndLineInEachMode)
{
    programValues().KeisanKeta = 6;
    for (const bool byDirection : {false, true}) {
        // The circle has radius 10 and its centre is 10 m above y. In both modes the line is X =
        // x: from (x, 0) at 270° it keeps X, and through (x, 0) and (x, -1) it also keeps X. The
        // first meeting point is therefore (x, y).
        auto* screen = place<frmEn_Tyoku>();
        if (byDirection)
            click(screen, "Option2");
        enter({{child(screen, "txtX1"), "-299999.1235"}, {child(screen, "txtY1"), "-299989.6543"},
               {child(screen, "txtR"), "10"}, {child(screen, "txtX2"), "-299999.1235"}, {child(screen, "txtY2"), "0"}});
        enter({{child(screen, "txtX3"), byDirection ? "270" : "-299999.1235"}});
        if (!byDirection)
            enter({{child(screen, "txtY3"), "-1"}});
        EXPECT_EQ(textOf(screen, "txtPX1"), "-299 999.123500 ") << byDirection;
        EXPECT_EQ(textOf(screen, "txtPY1"), "-299 999.654300 ") << byDirection;
        expectNothingClipped(screen);
        screen->parentWidget()->close();
    }
}

TEST_F(CogoLayout, TangentsFromAPoint)
{
    programValues().KeisanKeta = 6;
    auto* screen = place<frmEn_Sessen>();
    enter({{child(screen, "txtX1"), "-299999.1235"}, {child(screen, "txtY1"), "-299989.6543"},
           {child(screen, "txtR"), "10"}, {child(screen, "txtX2"), "299999.1235"}, {child(screen, "txtY2"), "0"}});
    // The point and the centre are about 670 814 m apart, so with a radius of 10 the expected
    // length differs little from that distance.
    EXPECT_EQ(textOf(screen, "txtPS"), "  670 814.198560 ");
    expectNothingClipped(screen);
}

TEST_F(CogoLayout, CircleAndCircle)
{
    programValues().KeisanKeta = 6;
    auto* screen = place<frmEn_En>();
    // The centres are 20 m apart and the radii are both 10, so the circles touch only at (x, -299
    // 979.6543).
    enter({{child(screen, "txtX1"), "-299999.1235"}, {child(screen, "txtY1"), "-299989.6543"},
           {child(screen, "txtR1"), "10"}, {child(screen, "txtX2"), "-299999.1235"},
           {child(screen, "txtY2"), "-299969.6543"}, {child(screen, "txtR2"), "10"}});
    EXPECT_EQ(textOf(screen, "txtPX1"), "-299 999.123500 ");
    EXPECT_EQ(textOf(screen, "txtPY1"), "-299 979.654300 ");
    expectNothingClipped(screen);
}

// The list shows whole lines without scrolling sideways; the lines a
// computation adds come into view.
TEST_F(CogoLayout, CommonTangentsListedTwice)
{
    programValues().KeisanKeta = 6;
    auto* screen = place<frm2En_Sessen>();
    enter({{child(screen, "txtX1"), "-299989.1235"}, {child(screen, "txtY1"), "-299989.6543"},
           {child(screen, "txtR1"), "10"}, {child(screen, "txtX2"), "-299989.1235"},
           {child(screen, "txtY2"), "-299949.6543"}});
    // R2 is typed into without entering. Leaving it twice runs the computation twice, which gives
    // the 20 lines.
    auto* R2 = child(screen, "txtR2");
    type(R2, "10");
    focusTo(child(screen, "txtY2"));
    focusTo(R2);
    focusTo(child(screen, "txtY2"));
    const auto* list = child<QListWidget>(screen, "List1");
    ASSERT_EQ(list->count(), 20);
    EXPECT_EQ(list->item(13)->text(), "  2 -299 999.123500  -299 989.654300");
    EXPECT_EQ(list->itemAt(4, 4), list->item(10));
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    expectNothingClipped(screen);
}

// The intersection catalogue shows its nine kinds without scrolling.
TEST_F(CogoLayout, IntersectionCatalogue)
{
    // All nine kinds must show with neither scroll bar.
    auto* menu = place<frmKoutenMenu>();
    expectNothingClipped(menu);
    const auto* list = child<QListWidget>(menu, "List1");
    EXPECT_EQ(list->count(), 9);
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

} // namespace
