// Each screen fits the window the main window gives it, with the program's
// font, and shows its widest results without clipping them.

#include "cogo/screens/frm3Ten_Hei.h"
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
        programValues().KeisanSyurui = c.kind;
        programValues().KeisanKeta = 6;
        auto* screen = place<frmKouten_Tyoku>();
        for (const auto& [name, text] : c.typed)
            enter({{child(screen, name), text}});
        EXPECT_EQ(textOf(screen, "txtPX"), "-299 999.123500 ") << c.kind;
        EXPECT_EQ(textOf(screen, "txtPY"), "-299 999.654300 ") << c.kind;
        expectNothingClipped(screen);
        screen->parentWidget()->close();
    }
}

TEST_F(CogoLayout, ParallelsThroughThreePointsInContinuousMode)
{
    programValues().KeisanKeta = 6;
    auto* screen = place<frm3Ten_Hei>();
    click(screen, "Check1");
    enter({{child(screen, "txtX1"), "-299989.1235"}, {child(screen, "txtY1"), "0"}, {child(screen, "txtW1"), "-10"},
           {child(screen, "txtX2"), "-299989.1235"}, {child(screen, "txtY2"), "-299989.6543"},
           {child(screen, "txtX3"), "0"}, {child(screen, "txtY3"), "-299989.6543"}, {child(screen, "txtW2"), "-10"}});
    EXPECT_EQ(textOf(screen, "txtPX"), "-299 999.123500 ");
    EXPECT_EQ(textOf(screen, "txtPY"), "-299 999.654300 ");
    expectNothingClipped(screen);
}

// The intersection catalogue shows its nine kinds without scrolling.
TEST_F(CogoLayout, IntersectionCatalogue)
{
    auto* menu = place<frmKoutenMenu>();
    expectNothingClipped(menu);
    const auto* list = child<QListWidget>(menu, "List1");
    EXPECT_EQ(list->count(), 9);
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

} // namespace
