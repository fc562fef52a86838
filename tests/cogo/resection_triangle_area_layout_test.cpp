// The resection, triangle and area screens fit the windows the main window
// gives them, with the program's font, and show their widest results whole.

#include "cogo/screens/frmAreaKeisan2.h"
#include "cogo/screens/frmBackTrv.h"
#include "cogo/screens/frmSankaku.h"
#include "core/screens/spreadsheet_grid.h"
#include "tests/support/screen_layout.h"

#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>

namespace {

using Layout = ScreenLayoutTest;

// Every line of a list is in view, whole.
void expectWholeLines(const QListWidget* list)
{
    // A line passes only if its item rectangle lies inside the viewport and its text, plus 4
    // pixels, fits the viewport width.
    const QRect view = list->viewport()->rect();
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        const int textWidth = list->fontMetrics().horizontalAdvance(item->text());
        EXPECT_TRUE(view.contains(list->visualItemRect(item))) << list->objectName().toStdString() << " line " << i;
        EXPECT_LE(textWidth + 4, view.width()) << list->objectName().toStdString() << " \""
                                               << item->text().toStdString() << "\"";
    }
}

// The other fields are set with setText, and only txtS3 goes through enter(), which is the entry
// that leads to the list. The 12 lines are the 4 header lines, 6 solutions, a blank line and the
// mean.
TEST_F(Layout, ResectionWithTheWidestCoordinates)
{
    auto* screen = place<frmBackTrv>();
    const std::pair<const char*, const char*> typed[] = {
        {"txtX1", "-299880"}, {"txtY1", "-299990"}, {"txtX2", "-300090"}, {"txtY2", "-299890"},
        {"txtX3", "-300060"}, {"txtY3", "-300120"}, {"txtA1", "354.4549"}, {"txtS1", "120.416"},
        {"txtA2", "119.1722"}, {"txtS2", "142.127"}, {"txtA3", "233.2606"}};
    for (const auto& [name, text] : typed)
        child(screen, name)->setText(text);
    enter({{child(screen, "txtS3"), "134.164"}});
    const auto* list = child<QListWidget>(screen, "List1");
    ASSERT_EQ(list->count(), 12);
    EXPECT_EQ(list->item(11)->text(), "  平均値  -300000.000  -300000.000");
    expectWholeLines(list);
    expectNothingClipped(screen);
}

TEST_F(Layout, TwoPointResectionKeepsItsPlaces)
{
    auto* screen = place<frmBackTrv>();
    // The field's position is taken in screen coordinates so that any move caused by the mode
    // switch would show.
    const QPoint before = child(screen, "txtX3")->mapTo(screen, QPoint());
    click(screen, "Option2");
    EXPECT_EQ(child(screen, "txtX3")->mapTo(screen, QPoint()), before);
    expectNothingClipped(screen);
}

TEST_F(Layout, TriangleWithItsWidestResults)
{
    auto* screen = place<frmSankaku>();
    // Kind 3 with a side of over a million metres gives the longest results. Each list must still
    // hold one line, whole.
    click(screen, "Option3");
    enter({{child(screen, "Text1"), "1234567.891"}, {child(screen, "Text2"), "89.5959"},
           {child(screen, "Text3"), "0.0001"}});
    for (const char* name : {"List1", "List2", "List3", "List4"}) {
        const auto* list = child<QListWidget>(screen, name);
        ASSERT_EQ(list->count(), 1) << name;
        expectWholeLines(list);
    }
    expectNothingClipped(screen);
}

TEST_F(Layout, AreaGridShowsItsColumnsAndTheArea)
{
    auto* screen = place<frmAreaKeisan2>();
    auto* grid = child<SpreadsheetGrid>(screen, "SS1");
    // A square of 40 km: its area takes all 20 columns (two digit groups at most).
    const QString rows[][3] = {{"ABCDEFGHIJKL", "-999999.1234", "-999999.1234"},
                               {"測点名前六文", "-959999.1234", "-999999.1234"},
                               {"", "-959999.1234", "-959999.1234"},
                               {"", "-999999.1234", "-959999.1234"}};
    // Grid rows and columns are 1-based in setText, while columnWidth below counts from 0.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            grid->setText(r + 1, c + 1, rows[r][c]);
    click(screen, "cmdAreaKeisan");
    // The corners differ by 40 000 in X and in Y, so the area is 40 000² = 1 600 000 000 ㎡.
    EXPECT_EQ(textOf(screen, "txtArea"), "1600 000 000.0000000 ㎡");
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    for (int c = 0; c < 3; ++c) {
        // The widest text of column 0 is the six-character Japanese name in row 1; the other
        // columns use row 0. A 6-pixel margin is required.
        const int widest = grid->fontMetrics().horizontalAdvance(rows[c == 0 ? 1 : 0][c]);
        EXPECT_LE(widest + 6, grid->columnWidth(c)) << c;
    }
    expectNothingClipped(screen);
}

} // namespace
