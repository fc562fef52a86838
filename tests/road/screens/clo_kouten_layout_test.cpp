// The clothoid intersection screen fits the window the main window gives it
// in each kind, and the result window shows its widest lines whole.

#include "core/screens/program_values.h"
#include "road/bas_RD_CloKoutenKeisan.h"
#include "road/screens/frmKaniGosa.h"
#include "road/screens/frmRD_CloKouten.h"
#include "tests/support/screen_layout.h"

#include <QListWidget>
#include <QScrollBar>

namespace {

using ClothoidIntersectionLayout = ScreenLayoutTest;

TEST_F(ClothoidIntersectionLayout, ClothoidIntersectionScreenOfEachKind)
{
    for (const int16_t kind : {int16_t{1}, int16_t{2}, int16_t{3}}) {
        programValues().KeisanSyurui = kind;
        auto* screen = place<frmRD_CloKouten>();
        expectNothingClipped(screen);
        screen->parentWidget()->close();
    }
}

// Two clothoids crossing twice at the far corner of a zone, with six
// decimals: the longest list there is, and its widest lines.
TEST_F(ClothoidIntersectionLayout, ResultWindowWithTheWidestLines)
{
    std::vector<std::string> lines;
    CloKoutenKeisan(CloKoutenKind::Kurosoido, {{40, -299999, -299999, 0, 16}, {300, -299949, -299999, 90, 1500}}, 6,
                    lines);
    ASSERT_EQ(lines.size(), 31u);
    ASSERT_EQ(lines[19], "     交点座標Ｘ =    -299 949.171050");
    auto* results = new frmKaniGosa;
    area.addSubWindow(results)->show();
    results->setLines(lines);
    QApplication::processEvents();
    auto* list = results->findChild<QListWidget*>("List1");
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
}

} // namespace
