#include "tests/support/screen_fixture.h"
#include "cogo/screens/frmAreaKeisan2.h"
#include "core/screens/spreadsheet_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTest>

namespace {

constexpr int kRows = 200;
const QString kSquareArea = "      10 000.0000000 ㎡";

using Row = std::array<QString, 3>;

class AreaKeisan : public ScreenFixture<frmAreaKeisan2> {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        grid = control<SpreadsheetGrid>("SS1");
    }
    // Types the rows cell by cell from row 1, as a surveyor does: each cell's
    // text and Enter (an empty cell only Enter), which goes on to the next.
    void typeRows(const std::vector<Row>& rows)
    {
        grid->setActiveCell(1, 1);
        grid->setFocus();
        for (const Row& row : rows)
            for (const QString& cell : row) {
                for (const QChar c : cell) // the first key opens the cell's editor
                    QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
    }
    QString area() const { return field("txtArea")->isVisible() ? textOf(screen, "txtArea") : "(hidden)"; }
    void expectOneWarning(const QString& text) { expectOneMessage(screen, QMessageBox::Warning, "入力データ", text); }

    SpreadsheetGrid* grid = nullptr;
};

const std::vector<Row> kSquare{{"A", "0", "0"}, {"B", "0", "100"}, {"C", "100", "100"}, {"D", "100", "0"}};

TEST_F(AreaKeisan, OpensWithAnEmptyGridAndNoArea)
{
    EXPECT_EQ(screen->windowTitle(), "座標面積計算");
    EXPECT_EQ(grid->rowCount(), kRows);
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "測点名");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Ｘ");
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Ｙ");
    EXPECT_FALSE(field("txtArea")->isVisible());
    EXPECT_EQ(focused(), "SS1");
}

TEST_F(AreaKeisan, AreaOfTheSquareInEitherOrder)
{
    typeRows(kSquare);
    click(screen, "cmdAreaKeisan");
    EXPECT_EQ(area(), kSquareArea);
    typeRows({kSquare[3], kSquare[2], kSquare[1], kSquare[0]});
    click(screen, "cmdAreaKeisan");
    EXPECT_EQ(area(), kSquareArea);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(AreaKeisan, TheListEndsAtTheFirstEmptyRow)
{
    // A row whose name holds only blanks and whose coordinates are empty ends
    // the list: the point after it is not read.
    typeRows({kSquare[0], kSquare[1], kSquare[2], kSquare[3], {"   ", "", ""}, {"E", "500", "500"}});
    click(screen, "cmdAreaKeisan");
    EXPECT_EQ(area(), kSquareArea);

    // An empty first row: no point at all.
    grid->insertRowBefore(1);
    click(screen, "cmdAreaKeisan");
    expectOneWarning("測点が３点未満です。");
    EXPECT_EQ(area(), "(hidden)");
}

// A row with a name and no coordinates was the point (0, 0): the parcel far
// from the origin showed 1 045 000 m² instead of 10 000.
TEST_F(AreaKeisan, RowWithoutCoordinatesIsNamedAndNoAreaShown)
{
    typeRows({{"A", "-1000", "10000"}, {"B", "-1000", "10100"}, {"P", "", ""}, {"C", "-900", "10100"},
              {"D", "-900", "10000"}});
    click(screen, "cmdAreaKeisan");
    expectOneWarning("3 行目の座標が入力されていません。");
    EXPECT_EQ(area(), "(hidden)");
    EXPECT_EQ(grid->activeRow(), 3);
    EXPECT_EQ(grid->activeColumn(), 2);
    EXPECT_EQ(focused(), "SS1");

    grid->deleteRow(3);
    click(screen, "cmdAreaKeisan");
    EXPECT_EQ(area(), kSquareArea);
    // X typed, Y missing.
    grid->setText(2, 3, "");
    click(screen, "cmdAreaKeisan");
    expectOneWarning("2 行目の座標が入力されていません。");
    EXPECT_EQ(grid->activeColumn(), 3);
}

TEST_F(AreaKeisan, FewerThanThreePointsShowNoArea)
{
    typeRows({kSquare[0], kSquare[1]});
    click(screen, "cmdAreaKeisan");
    expectOneWarning("測点が３点未満です。");
    EXPECT_EQ(area(), "(hidden)");
}

TEST_F(AreaKeisan, ACrossingBoundaryIsSaidAndItsAreaShown)
{
    // Two corners swapped: the figure of eight encloses two triangles that
    // cancel.
    typeRows({kSquare[0], kSquare[1], kSquare[3], kSquare[2]});
    click(screen, "cmdAreaKeisan");
    expectOneWarning("境界線が交差しています。");
    EXPECT_EQ(area(), "           0.0000000 ㎡");
}

// The boundary of a 100 m square with a corner every 2 m: 200 points, pasted
// from a spreadsheet as one block.
TEST_F(AreaKeisan, TwoHundredPastedRows)
{
    QStringList lines;
    for (int i = 0; i < kRows; ++i) {
        const int side = i / 50, step = (i % 50) * 2;
        const int x[] = {step, 100, 100 - step, 0};
        const int y[] = {0, step, 100, 100 - step};
        lines << QString("No.%1\t%2\t%3").arg(i + 1).arg(x[side]).arg(y[side]);
    }
    grid->setActiveCell(1, 1);
    grid->setFocus();
    QApplication::clipboard()->setText(lines.join("\r\n") + "\r\n");
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->text(kRows, 1), "No.200");
    EXPECT_EQ(grid->text(kRows, 3), "2");
    click(screen, "cmdAreaKeisan");
    EXPECT_EQ(area(), kSquareArea);
    EXPECT_TRUE(boxes.shown.empty());

    // Row 200 holds data: no row may be added.
    click(screen, "cmdTuika");
    expectOneMessage(screen, QMessageBox::Critical, "入力データ", "最終行にデータがあるため行を追加できません。");
    EXPECT_EQ(grid->text(kRows, 1), "No.200");
}

TEST_F(AreaKeisan, RowButtonsAndClearAll)
{
    typeRows(kSquare);
    click(screen, "cmdAreaKeisan");
    grid->setActiveCell(2, 2);
    click(screen, "cmdTuika");
    EXPECT_FALSE(grid->rowHasData(2));
    EXPECT_EQ(grid->text(3, 1), "B");
    EXPECT_EQ(focused(), "SS1");
    EXPECT_EQ(area(), kSquareArea); // left as it was
    click(screen, "cmdOneClear");
    EXPECT_EQ(grid->text(2, 1), "B");
    grid->setActiveCell(4, 3);
    click(screen, "cmdOneClear");
    EXPECT_EQ(grid->text(4, 1), "");
    EXPECT_EQ(area(), kSquareArea);

    grid->setActiveCell(3, 3);
    click(screen, "cmdAllClear");
    for (int r = 1; r <= 3; ++r)
        EXPECT_FALSE(grid->rowHasData(r)) << r;
    EXPECT_EQ(grid->activeRow(), 1);
    EXPECT_EQ(grid->activeColumn(), 1);
    EXPECT_EQ(focused(), "SS1");
    EXPECT_EQ(area(), "(hidden)");
}

} // namespace
