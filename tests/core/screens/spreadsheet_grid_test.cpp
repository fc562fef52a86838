// The spreadsheet grid through its widgets: typing and Enter, the column
// types, rows inserted and deleted at the ends, copy and paste, and the marks
// of computed cells.

#include "core/screens/spreadsheet_grid.h"
#include "tests/support/screen_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The row count passed to setColumns, and the last row used by the end-of-grid cases.
constexpr int kRows = 200;

// A grid with a column of every type, as the levelling book has them, and
// a coordinate column of any decimals; a field beside it to take the focus.
class GridHost : public QWidget {
public:
    GridHost()
    {
        auto* layout = new QVBoxLayout(this);
        grid->setObjectName("SS1");
        other->setObjectName("txtOther");
        layout->addWidget(grid);
        layout->addWidget(other);
        // Each number column is given as minimum, maximum and decimals. Coordinate gives no
        // decimals and takes any, as the case "-123456.78901" shows.
        grid->setColumns({GridColumn::text("測　点", 8), GridColumn::number("Bs", -99.999, 99.999, 3),
                          GridColumn::number("真　高", -9999.999, 9999.999, 3), GridColumn::integer("補正㎜", -9999, 9999),
                          GridColumn::number("Ｘ", -999999, 999999)},
                         kRows);
        resize(600, 400);
    }
    // Member initialisers run before the constructor body, so both widgets exist when the layout
    // adds them.
    SpreadsheetGrid* grid = new SpreadsheetGrid(this);
    QLineEdit* other = new QLineEdit(this);
};

// Values are 1-based, like the grid's row and column arguments. Model indexes subtract one.
enum Column { Name = 1, Sight, Height, Correction, Coordinate };

class Grid : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        host = open<GridHost>();
        grid = host->grid;
        // Keys sent by keys() and key() go to the focused widget, so the grid must hold the focus
        // first.
        grid->setFocus();
    }

    // Keys as a user types them, each to the control that has the focus
    // (the grid, then the cell's editor it opens).
    static void keys(const QString& text)
    {
        for (const QChar c : text) {
            // The focus is read again for each character, because the first key opens the cell's
            // editor, which takes the focus.
            QWidget* focus = QApplication::focusWidget();
            // ASCII characters go through keyClick as chars so QTest derives the key code. Others,
            // such as 測, are sent as Key_unknown carrying their text so the editor still receives
            // them.
            if (c.unicode() < 0x80)
                QTest::keyClick(focus, static_cast<char>(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    void clickCell(int row, int column)
    {
        const QModelIndex cell = grid->model()->index(row - 1, column - 1);
        // The cell is scrolled into view before visualRect is read, because a row outside the
        // viewport, such as row 200, has no visible rectangle to click.
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    }
    // Types text into a cell after a click on it, then ends with Enter.
    void typeInCell(int row, int column, const QString& text)
    {
        clickCell(row, column);
        keys(text);
        key(Qt::Key_Return);
    }
    // A QPoint is used as a pair: x is the row and y the column.
    QPoint active() const { return {grid->activeRow(), grid->activeColumn()}; }
    void pasteAt(int row, int column, const QString& clipboard)
    {
        grid->setActiveCell(row, column);
        QApplication::clipboard()->setText(clipboard);
        key(Qt::Key_V, Qt::ControlModifier);
    }
    // The list is cleared so that each loop iteration again expects exactly one message.
    void expectOneMessage(const QString& text)
    {
        ASSERT_EQ(boxes.shown.size(), 1u) << text.toStdString();
        EXPECT_EQ(boxes.shown[0].text, text);
        EXPECT_EQ(boxes.shown[0].title, "入力データ");
        EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical);
        boxes.shown.clear();
    }

    GridHost* host = nullptr;
    SpreadsheetGrid* grid = nullptr;
};

TEST_F(Grid, OpensEmptyWithItsHeadersAndRowOneActive)
{
    EXPECT_EQ(grid->rowCount(), kRows);
    EXPECT_EQ(grid->columnCount(), 5);
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "真　高");
    EXPECT_EQ(active(), QPoint(1, 1));
    EXPECT_FALSE(grid->rowHasData(1));
}

TEST_F(Grid, EnterEndsTheEditAndMovesRightThenToTheNextRow)
{
    // Enter after editing moves one column to the right, to Sight.
    typeInCell(1, Name, "BM.1");
    EXPECT_EQ(active(), QPoint(1, Sight));
    keys("1.236");
    key(Qt::Key_Return);
    EXPECT_EQ(active(), QPoint(1, Height));
    key(Qt::Key_Return); // on a cell not being edited: moves on, changes nothing
    key(Qt::Key_Return);
    keys("12345");
    // Keypad Enter acts as Return. From Coordinate, the last column, the active cell moves to
    // column 1 of the next row.
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(active(), QPoint(2, Name));
    EXPECT_EQ(grid->text(1, Name), "BM.1");
    EXPECT_EQ(grid->text(1, Sight), "1.236");
    EXPECT_TRUE(grid->text(1, Height).isEmpty());
    EXPECT_EQ(grid->text(1, Coordinate), "12345");
    EXPECT_EQ(grid->value(1, Sight), 1.236);

    grid->setActiveCell(kRows, Coordinate); // the last cell keeps the focus
    keys("1");
    key(Qt::Key_Return);
    EXPECT_EQ(active(), QPoint(kRows, Coordinate));
    EXPECT_EQ(grid->text(kRows, Coordinate), "1");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Grid, TypingReplacesTheWholeTextOfTheCell)
{
    grid->setText(3, Height, "1504.689");
    clickCell(3, Height);
    // F2 opens the editor on the existing text, yet the typed 7 replaces "1504.689" rather than
    // being added to it.
    key(Qt::Key_F2);
    keys("7");
    key(Qt::Key_Return);
    EXPECT_EQ(grid->text(3, Height), "7");
    typeInCell(3, Height, "8");
    EXPECT_EQ(grid->text(3, Height), "8");
}

TEST_F(Grid, EachColumnTakesWhatItsTypeAllowsAndRefusesTheRest)
{
    struct Case {
        const char* name;
        Column column;
        const char* typed;
        const char* kept; // nullptr: refused, the cell keeps "9"
    } const cases[] = {
        {"sight at its upper end", Sight, "99.999", "99.999"},
        {"sight at its lower end", Sight, "-99.999", "-99.999"},
        {"sight beyond its range", Sight, "100", nullptr},
        {"sight with a fourth decimal", Sight, "1.2345", nullptr},
        {"trailing zeros are no decimals", Sight, "1.2300", "1.2300"},
        {"height at its range", Height, "-9999.999", "-9999.999"},
        {"height beyond its range", Height, "10000", nullptr},
        {"kept as typed, without digit groups", Height, "1234.5", "1234.5"},
        {"blanks around a number trimmed", Height, " 12 ", "12"},
        {"not a number", Height, "12abc", nullptr},
        {"digit groups are not a number", Height, "1,234", nullptr},
        {"an exponent", Height, "1.5E3", "1.5E3"},
        {"emptied", Height, "", ""},
        {"an integer", Correction, "-12", "-12"},
        {"a fraction in an integer cell", Correction, "1.5", nullptr},
        {"an integer beyond its range", Correction, "10000", nullptr},
        {"a coordinate of any decimals", Coordinate, "-123456.78901", "-123456.78901"},
        {"a coordinate at its range", Coordinate, "999999", "999999"},
        {"a coordinate beyond its range", Coordinate, "-999999.001", nullptr},
        {"a name of eight single-byte characters", Name, "NO.3+10G", "NO.3+10G"},
        {"a name of four double-byte characters", Name, "測点名一", "測点名一"},
    };
    for (const auto& c : cases) {
        // The cell is reset to "9" in every case, so a refused value shows as "9" left in place.
        grid->setText(5, c.column, "9");
        clickCell(5, c.column);
        key(Qt::Key_F2);
        // Backspace empties the opened text, so the "emptied" case ends with an empty cell.
        key(Qt::Key_Backspace);
        keys(c.typed);
        key(Qt::Key_Return);
        EXPECT_EQ(grid->text(5, c.column), c.kept ? c.kept : "9") << c.name;
        // A refused value keeps the cell active; a taken one moves on.
        EXPECT_EQ(active(), c.kept ? QPoint(c.column == Coordinate ? 6 : 5, c.column == Coordinate ? 1 : c.column + 1)
                                   : QPoint(5, c.column))
            << c.name;
    }
    // Refused typing shows no message box, unlike a refused paste.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Grid, ANameCellTakesNoKeyBeyondItsEightColumns)
{
    // The ninth character, T, is not taken. In the next call the fifth double-byte character is
    // not taken either, since each takes two of the eight columns.
    typeInCell(1, Name, "NO.3+10GT");
    EXPECT_EQ(grid->text(1, Name), "NO.3+10G");
    typeInCell(2, Name, "測点名一二");
    EXPECT_EQ(grid->text(2, Name), "測点名一");
}

// The widest text of each column shows whole on its one line: a wrapping cell
// broke "NO.0GT" at its point and showed "NO.…", and a column without room
// for the cell's margins showed "NO.2L…" for "NO.2L3.0".
TEST_F(Grid, TheWidestTextOfEachColumnShowsWhole)
{
    EXPECT_FALSE(grid->wordWrap());
    const std::pair<Column, const char*> widest[] = {
        {Name, "NO.2L3.0"}, {Sight, "-99.999"}, {Height, "-9999.999"}, {Correction, "-9999"},
        {Coordinate, "-999999.9999"}};
    // The option is built from the grid so that sizeHint measures with the same font the cells
    // paint with.
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.font = grid->font();
    option.fontMetrics = grid->fontMetrics();
    for (const auto& [column, text] : widest) {
        grid->setText(1, column, text);
        // Model indexes are 0-based, so row 1 is index row 0 and column Name is index column 0.
        const QSize needed = grid->itemDelegate()->sizeHint(option, grid->model()->index(0, column - 1));
        EXPECT_LE(needed.width(), grid->visualRect(grid->model()->index(0, column - 1)).width()) << text;
    }
}

TEST_F(Grid, EscapeAndLeavingTheGrid)
{
    grid->setText(1, Height, "5");
    clickCell(1, Height);
    keys("6");
    // Escape drops the typed 6 and restores the earlier "5".
    key(Qt::Key_Escape);
    EXPECT_EQ(grid->text(1, Height), "5");
    // Leaving the grid takes a typed value, and refuses one out of range.
    clickCell(1, Height);
    keys("7");
    host->other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(grid->text(1, Height), "7");
    clickCell(1, Height);
    keys("123456");
    // 123456 is beyond the Height range of ±9999.999, so "7" stays.
    host->other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(grid->text(1, Height), "7");
}

TEST_F(Grid, InsertAndDeleteRowsAtTheEndsKeepTheRowCount)
{
    for (int r = 1; r <= 3; ++r)
        grid->setText(r, Name, QString("P%1").arg(r));
    // Row 199 holds "Q" so that one insert pushes it into row 200, the last row.
    grid->setText(kRows - 1, Name, "Q");

    // The empty last row drops off, so the count stays 200 and "Q" moves to row 200.
    EXPECT_TRUE(grid->insertRowBefore(1));
    EXPECT_EQ(grid->rowCount(), kRows);
    EXPECT_EQ(active().x(), 1);
    EXPECT_TRUE(grid->text(1, Name).isEmpty());
    EXPECT_EQ(grid->text(2, Name), "P1");
    EXPECT_EQ(grid->text(kRows, Name), "Q");

    // Row 200 holds data now: no row is pushed off the grid.
    EXPECT_FALSE(grid->insertRowBefore(kRows));
    expectOneMessage("最終行にデータがあるため行を追加できません。");
    EXPECT_EQ(grid->text(kRows, Name), "Q");
    EXPECT_EQ(grid->text(2, Name), "P1");

    // Deleting the last row empties it, and the row count stays the same.
    grid->deleteRow(kRows);
    EXPECT_EQ(grid->rowCount(), kRows);
    EXPECT_FALSE(grid->rowHasData(kRows));
    EXPECT_EQ(active().x(), kRows);

    // Removing the empty row 1 moves P1 back up to row 1.
    grid->deleteRow(1);
    EXPECT_EQ(grid->text(1, Name), "P1");
    EXPECT_EQ(grid->text(3, Name), "P3");
    EXPECT_TRUE(grid->insertRowBefore(kRows)); // the last row is empty again
    EXPECT_EQ(grid->rowCount(), kRows);
    EXPECT_EQ(active().x(), kRows);
}

TEST_F(Grid, AnInsertedRowGoesBeforeTheActiveRowAndADeletedOneTakesTheRowsUp)
{
    // Traced: rows 1 to 4 hold 1, 2, 3, 4. Inserting before 3 gives 1, 2, "", 3, 4. Deleting row 2
    // then gives 1, "", 3, 4, "".
    for (int r = 1; r <= 4; ++r)
        grid->setText(r, Sight, QString::number(r));
    grid->setActiveCell(3, Sight);
    ASSERT_TRUE(grid->insertRowBefore(grid->activeRow()));
    EXPECT_EQ(active(), QPoint(3, Sight));
    QStringList column;
    for (int r = 1; r <= 5; ++r)
        column << grid->text(r, Sight);
    EXPECT_EQ(column, QStringList({"1", "2", "", "3", "4"}));
    grid->deleteRow(2);
    column.clear();
    for (int r = 1; r <= 5; ++r)
        column << grid->text(r, Sight);
    EXPECT_EQ(column, QStringList({"1", "", "3", "4", ""}));
}

TEST_F(Grid, PastedBlockOfPointsIsCheckedAsTypedAndWrittenAtTheActiveCell)
{
    // As a spreadsheet copies it: tabs between cells, CR LF after each row.
    pasteAt(2, Name, "P1\t0.5\t100.25\r\nP2\t-1.5\t-2\r\n");
    // The trailing CR LF adds no third row, so row 4 stays empty and the active cell stays at the
    // paste's top-left.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(grid->text(2, Name), "P1");
    EXPECT_EQ(grid->text(2, Height), "100.25");
    EXPECT_EQ(grid->text(3, Sight), "-1.5");
    EXPECT_EQ(grid->text(3, Height), "-2");
    EXPECT_FALSE(grid->rowHasData(4));
    EXPECT_EQ(active(), QPoint(2, Name));
}

TEST_F(Grid, ARefusedPasteChangesNothing)
{
    // The message names the grid row and the column header of the first bad cell. Pasting at row
    // 2, the second clipboard row's 100 exceeds the Bs range of 99.999, which gives row 3.
    struct Case {
        const char* name;
        int row;
        Column column;
        const char* clipboard;
        const char* message;
        QPoint active; // after the message
    } const cases[] = {
        {"a number out of range", 2, Name, "A\t1\nB\t100\n", "3 行目のBsに貼り付けるデータが正しくありません。", {3, Sight}},
        {"a header row", 1, Name, "測点名\tＸ\n", "1 行目のBsに貼り付けるデータが正しくありません。", {1, Sight}},
        {"a name too wide", 1, Name, "ABCDEFGHI", "1 行目の測　点に貼り付けるデータが正しくありません。", {1, Name}},
        {"rows beyond the last", kRows, Sight, "1\n2\n", "貼り付けるデータが表に収まりません。", {kRows, Sight}},
        {"columns beyond the last", 1, Correction, "1\t2\t3", "貼り付けるデータが表に収まりません。", {1, Correction}},
    };
    for (const auto& c : cases) {
        // "7" is set at the paste origin so that any partial write would show.
        grid->setText(c.row, c.column, "7");
        pasteAt(c.row, c.column, c.clipboard);
        expectOneMessage(c.message);
        EXPECT_EQ(grid->text(c.row, c.column), "7") << c.name;
        // The row below stays empty, so no clipboard row was written either.
        EXPECT_EQ(grid->rowHasData(c.row + 1), false) << c.name;
        EXPECT_EQ(active(), c.active) << c.name;
        // Clears every row and column for the next case.
        grid->clearBlock(1, 1, kRows, 5);
    }
}

TEST_F(Grid, CopiedBlockPastesBackAsTheSameCells)
{
    grid->setText(1, Name, "BM.1");
    grid->setText(1, Sight, "1.236");
    grid->setText(2, Height, "1504.689");
    // The range is 0-based (top, left, bottom, right): rows 1 to 2, columns Name to Height.
    grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 2), true);
    key(Qt::Key_C, Qt::ControlModifier);
    // Tabs separate cells and LF separates rows, with no trailing newline; empty cells stay as
    // empty fields.
    EXPECT_EQ(QApplication::clipboard()->text(), "BM.1\t1.236\t\n\t\t1504.689");
    grid->clearSelection();
    pasteAt(10, Name, QApplication::clipboard()->text());
    for (int c = Name; c <= Height; ++c) {
        EXPECT_EQ(grid->text(10, c), grid->text(1, c)) << c;
        EXPECT_EQ(grid->text(11, c), grid->text(2, c)) << c;
    }
}

TEST_F(Grid, DeleteEmptiesTheSelectedCells)
{
    grid->setText(1, Name, "A");
    grid->setText(2, Sight, "1");
    grid->setText(3, Sight, "2");
    // Selects rows 1 to 2 in columns Name to Sight. Row 3 lies outside, so its "2" stays.
    grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    key(Qt::Key_Delete);
    EXPECT_FALSE(grid->rowHasData(1));
    EXPECT_FALSE(grid->rowHasData(2));
    EXPECT_EQ(grid->text(3, Sight), "2");
}

TEST_F(Grid, ComputedCellsAreMarkedUntilTypedOverAndMoveWithTheirRows)
{
    // Written with the column's 3 decimals: 1505.3449999 shows as "1505.345". Below, -0.0004 shows
    // as "0.000" without a minus sign, and the integer column shows "1".
    grid->writeComputed(2, Height, 1505.3449999);
    grid->writeComputed(2, Correction, 1);
    grid->writeComputed(3, Sight, -0.0004);
    EXPECT_EQ(grid->text(2, Height), "1505.345");
    EXPECT_EQ(grid->text(2, Correction), "1");
    EXPECT_EQ(grid->text(3, Sight), "0.000");
    EXPECT_TRUE(grid->isComputed(2, Height));
    EXPECT_FALSE(grid->isComputed(2, Name));

    // Opened and closed without a key: still computed. Typed over: typed.
    clickCell(2, Height);
    key(Qt::Key_F2);
    // Opening and closing the editor without a key keeps the mark.
    key(Qt::Key_Return);
    EXPECT_TRUE(grid->isComputed(2, Height));
    typeInCell(2, Correction, "1");
    EXPECT_FALSE(grid->isComputed(2, Correction));
    EXPECT_EQ(grid->text(2, Correction), "1");

    grid->setActiveCell(1, Name);
    // Marks move with their text: (2, Height) becomes (3, Height).
    ASSERT_TRUE(grid->insertRowBefore(1));
    EXPECT_TRUE(grid->isComputed(3, Height));
    EXPECT_FALSE(grid->isComputed(2, Height));
    grid->deleteRow(1);
    EXPECT_TRUE(grid->isComputed(2, Height));

    // A paste clears the mark of the cell it writes.
    pasteAt(3, Sight, "1.5");
    EXPECT_FALSE(grid->isComputed(3, Sight));
    grid->writeComputed(4, Height, 2.0);
    // Only marked cells are emptied; the typed (2, Correction) and the pasted (3, Sight) stay.
    grid->clearComputed();
    EXPECT_TRUE(grid->text(2, Height).isEmpty());
    EXPECT_TRUE(grid->text(4, Height).isEmpty());
    EXPECT_EQ(grid->text(3, Sight), "1.5");
    EXPECT_EQ(grid->text(2, Correction), "1");
}

TEST_F(Grid, ClearedBlockLosesTextAndMarks)
{
    grid->setText(1, Name, "BM.1");
    grid->writeComputed(200, Height, 1.0);
    grid->setText(200, Coordinate, "5");
    // The arguments are top, left, bottom and right, 1-based and inclusive, so only columns 1 to 3
    // are cleared and Coordinate keeps its "5".
    grid->clearBlock(1, 1, kRows, Height);
    EXPECT_FALSE(grid->rowHasData(1));
    EXPECT_FALSE(grid->isComputed(200, Height));
    EXPECT_EQ(grid->text(200, Coordinate), "5");
}

} // namespace
