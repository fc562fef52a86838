// The levelling book screen through its widgets: the sample book it opens
// with, computed closed and open; the books it refuses; results kept apart
// from typed heights; the row buttons, pasting and the layout.

#include "core/screens/spreadsheet_grid.h"
#include "heights/screens/frmK_LevelKeisan2.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screen_layout.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <tuple>
#include <utility>
#include <vector>

namespace {

enum Column { Point = 1, Bs, Fs, InstrumentHeight, Correction, Height };

class LevelBook : public ScreenFixture<frmK_LevelKeisan2> {
protected:
    SpreadsheetGrid* grid() const { return control<SpreadsheetGrid>("SS1"); }
    QString cell(int row, int column) const { return grid()->text(row, column); }
    // Columns 4 to 6 of a row: instrument height, correction, height.
    QStringList results(int row) const
    {
        return {cell(row, InstrumentHeight), cell(row, Correction), cell(row, Height)};
    }
    QPoint active() const { return {grid()->activeRow(), grid()->activeColumn()}; }

    void clickCell(int row, int column) const
    {
        const QModelIndex index = grid()->model()->index(row - 1, column - 1);
        grid()->scrollTo(index);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(index).center());
    }
    // A click on the cell, the keys of text (an empty text: Delete), Enter.
    void typeInCell(int row, int column, const QString& text) const
    {
        clickCell(row, column);
        if (text.isEmpty()) {
            QTest::keyClick(grid(), Qt::Key_Delete);
            return;
        }
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), static_cast<char>(c.unicode()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    void compute() const { click(screen, "cmdKeisan"); }
    void expectMessage(const char* text)
    {
        ASSERT_EQ(boxes.shown.size(), 1u) << text;
        EXPECT_EQ(boxes.shown[0].text, text);
        EXPECT_EQ(boxes.shown[0].title, "データエラー");
        EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical);
        boxes.shown.clear();
        reactivate(screen);
    }
    // No cell of the grid holds a result.
    bool nothingComputed() const
    {
        for (int r = 1; r <= grid()->rowCount(); ++r)
            for (int c = Point; c <= Height; ++c)
                if (grid()->isComputed(r, c))
                    return false;
        return true;
    }
};

TEST_F(LevelBook, OpensWithTheSampleBook)
{
    EXPECT_EQ(screen->windowTitle(), "器高式レベル計算");
    EXPECT_EQ(grid()->rowCount(), 200);
    QStringList headers;
    for (int c = 0; c < grid()->columnCount(); ++c)
        headers << grid()->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headers, QStringList({"測　点", "Bs", "Fs", "器械高", "補正㎜", "真　高"}));

    const struct {
        int row;
        QStringList texts; // columns 1 to 6
    } rows[] = {
        {1, {"BM.1", "1.236", "", "", "", "1504.689"}},
        {2, {"", "1.921", "0.581", "", "", ""}},
        {15, {"NO.3+10T", "1.392", "0.996", "", "", ""}},
        {51, {"BM.2", "", "0.593", "", "", "1509.081"}},
        {52, {"", "", "", "", "", ""}},
    };
    for (const auto& r : rows) {
        QStringList texts;
        for (int c = Point; c <= Height; ++c)
            texts << cell(r.row, c);
        EXPECT_EQ(texts, r.texts) << "row " << r.row;
    }
    EXPECT_TRUE(nothingComputed());
    EXPECT_EQ(focused(), "SS1");
    EXPECT_EQ(active(), QPoint(1, Point));

    const struct {
        const char* name;
        QString text;
    } labels[] = {
        {"lblTen", "測点：半角８文字\u3000\u3000省略可"},
        {"lblBs", "Bs：後視"},
        {"lblFs", "Fs：前視"},
        {"lblOpen", "真高：起点のみ入力\u3000開放計算"},
        {"lblClosed", "真高：起・終点入力\u3000結合計算"},
        {"lblMax", "入力データ数\u3000Max=200点"},
        {"lblNoReport", "計算書はありません。"},
        {"lblNote", "表示データはサンプルデータです。「計算開始」で計算結果が表示されます。\u3000 "
                    "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
                    "\u3000\u3000「全行削除」してから新しいデータを入力してください。"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(control<QLabel>(l.name)->text(), l.text) << l.name;
    for (const auto& [name, text] : {std::pair{"cmdTuika", "１行追加"}, {"cmdOneClear", "１行削除"},
                                     {"cmdAllClear", "全行削除"}, {"cmdKeisan", "計算開始"}, {"cmdEnd", "終了"}})
        EXPECT_EQ(control<QPushButton>(name)->text(), text) << name;
}

TEST_F(LevelBook, ColumnsTakeWhatTheirTypesAllow)
{
    const struct {
        Column column;
        const char* typed;
        bool taken;
    } cases[] = {
        {Point, "NO.3+10G", true},  {Point, "NO.3+10GT", false}, {Bs, "99.999", true},
        {Bs, "100", false},         {Fs, "-99.999", true},       {Fs, "1.2345", false},
        {InstrumentHeight, "9999.999", true}, {InstrumentHeight, "10000", false},
        {Correction, "-12", true},  {Correction, "1.5", false},  {Height, "-9999.999", true},
        {Height, "12abc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid()->column(c.column).accepted(c.typed).has_value(), c.taken) << c.column << " " << c.typed;
}

TEST_F(LevelBook, SampleBookClosesOnItsEndHeight)
{
    compute();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(results(1), QStringList({"1505.925", "", "1504.689"}));
    EXPECT_EQ(results(2), QStringList({"1507.266", "1", "1505.345"}));
    EXPECT_EQ(results(3), QStringList({"", "", "1506.006"}));
    EXPECT_EQ(results(51), QStringList({"", "1", "1509.081"}));
    const std::pair<int, const char*> corrections[] = {{2, "1"},  {4, "0"},  {15, "1"}, {20, "0"},
                                                       {28, "1"}, {38, "0"}, {51, "1"}};
    for (const auto& [row, correction] : corrections)
        EXPECT_EQ(cell(row, Correction), correction) << "row " << row;
    EXPECT_EQ(cell(50, Height), "1508.341");
    EXPECT_TRUE(grid()->isComputed(2, Height));
    EXPECT_FALSE(grid()->isComputed(1, Height));
    // The end height stays typed: computed again, the book still closes on it.
    EXPECT_FALSE(grid()->isComputed(51, Height));
    compute();
    EXPECT_EQ(results(51), QStringList({"", "1", "1509.081"}));
    EXPECT_EQ(results(2), QStringList({"1507.266", "1", "1505.345"}));
}

TEST_F(LevelBook, SampleBookWithoutEndHeightIsOpen)
{
    typeInCell(51, Height, "");
    compute();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(results(2), QStringList({"1507.265", "", "1505.344"}));
    EXPECT_EQ(results(51), QStringList({"", "", "1509.077"}));
    EXPECT_TRUE(grid()->isComputed(51, Height));
    for (int row = 1; row <= 51; ++row)
        EXPECT_EQ(cell(row, Correction), "") << "row " << row;
}

// The end height an open book reached is a result, not a benchmark: a
// corrected fore sight gives a new end height instead of closing on the old.
TEST_F(LevelBook, AComputedEndHeightIsNotReadBackAsABenchmark)
{
    typeInCell(51, Height, "");
    compute();
    ASSERT_EQ(cell(51, Height), "1509.077");
    typeInCell(20, Fs, "2.029");
    compute();
    EXPECT_EQ(results(51), QStringList({"", "", "1509.067"}));
    EXPECT_EQ(cell(20, Correction), "");
    // Typed over, the end height is a benchmark again.
    typeInCell(51, Height, "1509.081");
    compute();
    EXPECT_EQ(results(51), QStringList({"", "2", "1509.081"}));
}

// A height written on row 2 that moves up to row 1 is no start height.
TEST_F(LevelBook, AComputedHeightIsNoStartHeight)
{
    compute();
    grid()->setActiveCell(1, Point);
    click(screen, "cmdOneClear");
    ASSERT_EQ(cell(1, Height), "1505.345");
    compute();
    expectMessage("起点の真高を入力してください。");
    EXPECT_EQ(active(), QPoint(1, Height));
}

// Results of an earlier, longer book do not stay beside a shorter one.
TEST_F(LevelBook, EarlierResultsAreClearedBeforeNewOnesAreWritten)
{
    compute();
    ASSERT_EQ(cell(40, Height), "1507.933");
    // A row with a point name only ends the book at the row before it.
    grid()->setActiveCell(30, Point);
    click(screen, "cmdTuika");
    typeInCell(30, Point, "Y");
    compute();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(results(29), QStringList({"", "", "1507.357"})); // open: its height was a result
    EXPECT_EQ(cell(28, Correction), "");
    EXPECT_EQ(cell(39, Correction), "");
    EXPECT_EQ(cell(41, Height), "");
    EXPECT_EQ(cell(52, Height), "1509.081"); // the typed end height, moved down
}

TEST_F(LevelBook, BooksThatCannotBeComputed)
{
    struct Case {
        const char* name;
        std::vector<std::tuple<int, Column, QString>> typed;
        const char* message;
        QPoint active;
    } const cases[] = {
        {"no start height", {{1, Height, ""}}, "起点の真高を入力してください。", {1, Height}},
        {"only the start height", {{1, Bs, ""}}, "後視（Bs）のある行がありません。", {1, Bs}},
        {"fore sights only", {{1, Bs, "0"}, {2, Bs, ""}, {4, Bs, ""}, {15, Bs, ""}, {20, Bs, ""}, {28, Bs, ""},
          {38, Bs, ""}},
         "後視（Bs）のある行がありません。",
         {1, Bs}},
        {"a fore sight on the first row", {{1, Fs, "0.500"}}, "１行目に前視（Fs）は入力できません。", {1, Fs}},
        // It would open a set-up that nothing closes, counted and never corrected.
        {"a back sight on the last row", {{51, Bs, "1.400"}}, "最終行に後視（Bs）は入力できません。", {51, Bs}},
    };
    for (const auto& c : cases) {
        reopen();
        for (const auto& [row, column, text] : c.typed)
            typeInCell(row, column, text);
        compute();
        expectMessage(c.message);
        EXPECT_EQ(active(), c.active) << c.name;
        EXPECT_EQ(focused(), "SS1") << c.name;
        EXPECT_TRUE(nothingComputed()) << c.name;
        EXPECT_EQ(cell(1, InstrumentHeight), "") << c.name;
    }
}

TEST_F(LevelBook, AllRowsClearedLeaveAnEmptyGridReadyToType)
{
    compute();
    focusTo(control<QPushButton>("cmdKeisan"));
    click(screen, "cmdAllClear");
    for (int row : {1, 2, 51, 200})
        EXPECT_FALSE(grid()->rowHasData(row)) << row;
    EXPECT_TRUE(nothingComputed());
    EXPECT_EQ(active(), QPoint(1, Point));
    EXPECT_EQ(focused(), "SS1");
    compute();
    expectMessage("起点の真高を入力してください。");
}

// Pasted from a spreadsheet after "全行削除": three set-ups closing 2 mm low
// share 1, 0, 1 mm. Worked by hand: instrument heights 101.500, 101.901 and
// 101.701.
TEST_F(LevelBook, APastedBookIsComputed)
{
    click(screen, "cmdAllClear");
    QApplication::clipboard()->setText("BM.A\t1.500\t\t\t\t100.000\r\n"
                                       "TP1\t1.200\t0.800\r\n"
                                       "P\t\t1.400\r\n"
                                       "TP2\t0.900\t1.100\r\n"
                                       "BM.B\t\t1.300\t\t\t100.402\r\n");
    QTest::keyClick(grid(), Qt::Key_V, Qt::ControlModifier);
    compute();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(results(1), QStringList({"101.500", "", "100.000"}));
    EXPECT_EQ(results(2), QStringList({"101.901", "1", "100.701"}));
    EXPECT_EQ(results(3), QStringList({"", "", "100.501"}));
    EXPECT_EQ(results(4), QStringList({"101.701", "0", "100.801"}));
    EXPECT_EQ(results(5), QStringList({"", "1", "100.402"}));
}

// A typed end height of 0 m is a benchmark like any other. Worked by hand:
// 0.500 + 1.000 - 1.497 = 0.003 m, so the book closes 3 mm high.
TEST_F(LevelBook, AnEndHeightOfZeroClosesTheBook)
{
    click(screen, "cmdAllClear");
    for (const auto& [row, column, text] : {std::tuple{1, Bs, "1.000"}, {1, Height, "0.500"}, {2, Fs, "1.497"},
                                            {2, Height, "0.000"}})
        typeInCell(row, column, text);
    compute();
    EXPECT_EQ(results(1), QStringList({"1.500", "", "0.500"}));
    EXPECT_EQ(results(2), QStringList({"", "-3", "0.000"}));
}

TEST_F(LevelBook, RowsInsertedAndDeletedCarryTheirResults)
{
    compute();
    grid()->setActiveCell(3, Fs);
    click(screen, "cmdTuika");
    EXPECT_EQ(active(), QPoint(3, Fs));
    EXPECT_EQ(focused(), "SS1");
    EXPECT_EQ(results(4), QStringList({"", "", "1506.006"}));
    EXPECT_TRUE(grid()->isComputed(4, Height));
    EXPECT_EQ(cell(52, Height), "1509.081");

    // An intermediate sight in the new row changes no other height.
    typeInCell(3, Fs, "1.000");
    compute();
    EXPECT_EQ(results(3), QStringList({"", "", "1506.266"}));
    EXPECT_EQ(results(52), QStringList({"", "1", "1509.081"}));

    grid()->setActiveCell(3, Point);
    click(screen, "cmdOneClear");
    EXPECT_EQ(focused(), "SS1");
    EXPECT_EQ(cell(3, Height), "1506.006");
    EXPECT_EQ(cell(51, Height), "1509.081");
    EXPECT_FALSE(grid()->isComputed(51, Height));
}

TEST_F(LevelBook, NoRowIsAddedWhileTheLastRowHoldsData)
{
    typeInCell(200, Point, "END");
    grid()->setActiveCell(10, Point);
    click(screen, "cmdTuika");
    expectMessage("最終行にデータがあるため行を追加できません。");
    EXPECT_EQ(cell(200, Point), "END");
    EXPECT_EQ(cell(10, Point), "BC1G");
}

TEST_F(LevelBook, EndClosesTheScreen)
{
    QPointer<frmK_LevelKeisan2> alive(screen);
    click(screen, "cmdEnd");
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

using LevelBookLayout = ScreenLayoutTest;

// At its designed size the screen shows every column of the book side by side,
// the labels whole and the note on two lines.
TEST_F(LevelBookLayout, FitsItsWindow)
{
    auto* screen = place<frmK_LevelKeisan2>();
    click(screen, "cmdKeisan");
    expectNothingClipped(screen);
    auto* grid = child<SpreadsheetGrid>(screen, "SS1");
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    for (const char* name : {"lblTen", "lblOpen", "lblClosed", "lblMax", "lblNoReport"}) {
        const QLabel* label = child<QLabel>(screen, name);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name;
    }
}

} // namespace
