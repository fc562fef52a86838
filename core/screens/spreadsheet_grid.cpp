/*
 * Implements a spreadsheet grid on QTableWidget whose columns are GridColumn types. Typed text
 * goes from the delegate's line edit to enterTyped, which writes the text only when the column
 * accepts it. A refusal sets refused_, and closeEditor and enterInEditor read that flag to keep
 * the cell where it is. Cells the program writes carry a computed mark and colour until text is
 * typed over them or clearComputed deletes them. Public methods count rows and columns from 1,
 * while the helpers taking row0/column0 and Qt's own calls count from 0. Copy, paste and Delete
 * act on the selection.
 */
#include "core/screens/spreadsheet_grid.h"

#include "core/field_number.h"
#include "core/screens/fixed_font.h"
#include "core/screens/message_boxes.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QValidator>
#include <algorithm>
#include <utility>

namespace {

// A cell the program wrote holds this mark, and shows in the computed colour.
constexpr int kComputedRole = Qt::UserRole;
// The foreground writeComputed sets; writeTyped clears it back to the default.
const QColor kComputedColour(0, 70, 200);

// Both the main Return key and the keypad Enter count.
bool isEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

// Keys that would make a text cell wider than its column are not taken, as a
// cell of limited length takes no more characters.
class ColumnValidator : public QValidator {
public:
    // The validator keeps its own copy of the column.
    ColumnValidator(const GridColumn& column, QObject* parent) : QValidator(parent), column_(column) {}
    // There is no intermediate state, so the line edit rejects any keystroke after which the
    // column would refuse the text.
    State validate(QString& input, int&) const override { return column_.accepted(input) ? Acceptable : Invalid; }

private:
    GridColumn column_;
};

} // namespace

// The editor of a cell: a line edit in the grid's font, opened with its whole
// text selected; Enter is the grid's to handle.
class GridCellDelegate : public QStyledItemDelegate {
public:
    explicit GridCellDelegate(SpreadsheetGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setFont(grid_->font());
        // Alignment follows the column kind, matching the cells itemAt creates.
        const GridColumn& column = grid_->columns_.at(static_cast<std::size_t>(index.column()));
        editor->setAlignment(column.kind() == GridColumn::Kind::Text ? Qt::AlignLeft : Qt::AlignRight);
        // Only text columns are checked per keystroke; numbers are checked when the edit ends, in
        // enterTyped.
        if (column.kind() == GridColumn::Kind::Text)
            editor->setValidator(new ColumnValidator(column, editor));
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* field = static_cast<QLineEdit*>(editor);
        field->setText(index.data(Qt::EditRole).toString());
        // With the whole text selected, the first key typed replaces it.
        field->selectAll();
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        // An editor opened and closed without a key typed changes nothing: a
        // computed cell stays computed.
        const auto* field = static_cast<QLineEdit*>(editor);
        // setText in setEditorData leaves isModified false, so only the user's own edits count.
        if (field->isModified())
            grid_->enterTyped(index.row(), index.column(), field->text());
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
            // Enter is taken before the base filter can commit and close the editor its own way;
            // returning true consumes it.
            grid_->enterInEditor(static_cast<QWidget*>(object));
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    SpreadsheetGrid* grid_;
};

SpreadsheetGrid::SpreadsheetGrid(QWidget* parent) : QTableWidget(parent)
{
    // The same font whose digit and double-byte widths setColumns measures.
    setFont(fixedFont());
    setItemDelegate(new GridCellDelegate(this));
    // Any printable key on a cell starts editing it.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    // A cell is one line high: a text that wrapped at a point or a plus sign
    // ("NO.0GT", "NO3+15GT") would show only its first part.
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row is the font height plus 4 pixels, and the user cannot resize it.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
}

void SpreadsheetGrid::setColumns(std::vector<GridColumn> columns, int rows)
{
    columns_ = std::move(columns);
    // clear() deletes every cell and its computed mark, so a new layout starts empty.
    clear();
    setRowCount(rows);
    setColumnCount(static_cast<int>(columns_.size()));
    QStringList headers;
    for (const GridColumn& c : columns_)
        headers << c.header();
    setHorizontalHeaderLabels(headers);
    const QFontMetrics metrics(font());
    // A cell's text keeps a margin on either side, and the grid line takes a pixel.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    for (int c = 0; c < columnCount(); ++c) {
        const int characters = columns_[static_cast<std::size_t>(c)].characters();
        // Measured in zeros of the fixed font, where a double-byte character is two zeros wide. A
        // number column from -1000 to 1000 with 3 decimals is 1 + 4 + 4 = 9 zeros wide.
        const int cell = metrics.horizontalAdvance(QString(characters, QLatin1Char('0'))) + margins;
        // Never narrower than the header text plus 12 pixels.
        setColumnWidth(c, std::max(cell, metrics.horizontalAdvance(headers[c]) + 12));
    }
    setActiveCell(1, 1);
}

// The column is counted from 1; at() throws std::out_of_range for 0 or for a number past the last
// column.
const GridColumn& SpreadsheetGrid::column(int column) const { return columns_.at(static_cast<std::size_t>(column - 1)); }

QString SpreadsheetGrid::text(int row, int column) const
{
    const QTableWidgetItem* cell = item(row - 1, column - 1);
    // A cell never written, or deleted, has no item and reads as empty.
    return cell ? cell->text() : QString();
}

// An empty cell passes an empty text to readFieldNumber.
double SpreadsheetGrid::value(int row, int column) const { return readFieldNumber(text(row, column).toStdString()); }

// A cell holding only blanks counts as blank.
bool SpreadsheetGrid::isBlank(int row, int column) const { return text(row, column).trimmed().isEmpty(); }

bool SpreadsheetGrid::rowHasData(int row) const
{
    // Any non-blank cell counts, whether typed or computed.
    for (int c = 1; c <= columnCount(); ++c)
        if (!isBlank(row, c))
            return true;
    return false;
}

QTableWidgetItem* SpreadsheetGrid::itemAt(int row0, int column0)
{
    // Creates the item on first write, aligned like the editor of its column.
    if (QTableWidgetItem* cell = item(row0, column0))
        return cell;
    auto* cell = new QTableWidgetItem;
    const bool text = columns_.at(static_cast<std::size_t>(column0)).kind() == GridColumn::Kind::Text;
    cell->setTextAlignment(Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight));
    setItem(row0, column0, cell);
    return cell;
}

void SpreadsheetGrid::writeTyped(int row0, int column0, const QString& text)
{
    QTableWidgetItem* cell = itemAt(row0, column0);
    cell->setText(text);
    // Clearing both roles makes a cell typed over a computed value plain again.
    cell->setData(kComputedRole, QVariant());
    cell->setData(Qt::ForegroundRole, QVariant());
}

void SpreadsheetGrid::setText(int row, int column, const QString& text) { writeTyped(row - 1, column - 1, text); }

void SpreadsheetGrid::writeComputed(int row, int column, double value)
{
    // this->column is needed because the parameter column hides the member function.
    const QString text = this->column(column).written(value);
    QTableWidgetItem* cell = itemAt(row - 1, column - 1);
    cell->setText(text);
    cell->setData(kComputedRole, true);
    cell->setForeground(kComputedColour);
}

bool SpreadsheetGrid::isComputed(int row, int column) const
{
    const QTableWidgetItem* cell = item(row - 1, column - 1);
    return cell && cell->data(kComputedRole).toBool();
}

void SpreadsheetGrid::clearComputed()
{
    for (int r = 1; r <= rowCount(); ++r)
        for (int c = 1; c <= columnCount(); ++c)
            if (isComputed(r, c))
                delete takeItem(r - 1, c - 1);
}

void SpreadsheetGrid::clearBlock(int row1, int column1, int row2, int column2)
{
    for (int r = row1; r <= row2; ++r)
        for (int c = column1; c <= column2; ++c)
            delete takeItem(r - 1, c - 1);
}

// With no current cell (-1), this falls back to row 1; activeColumn does the same.
int SpreadsheetGrid::activeRow() const { return std::max(currentRow(), 0) + 1; }

int SpreadsheetGrid::activeColumn() const { return std::max(currentColumn(), 0) + 1; }

void SpreadsheetGrid::setActiveCell(int row, int column) { setCurrentCell(row - 1, column - 1); }

bool SpreadsheetGrid::insertRowBefore(int row)
{
    // The row count stays fixed, so the last row is dropped to make room, and inserting is refused
    // when that row holds data.
    if (rowHasData(rowCount())) {
        showMessage(QStringLiteral("最終行にデータがあるため行を追加できません。"));
        return false;
    }
    const int column = activeColumn();
    removeRow(rowCount() - 1);
    // In a 10-row grid, inserting before row 3 drops row 10 and moves rows 3 to 9 down to 4 to 10.
    insertRow(row - 1);
    setActiveCell(row, column);
    return true;
}

void SpreadsheetGrid::deleteRow(int row)
{
    const int column = activeColumn();
    removeRow(row - 1);
    // An empty row is appended to keep the count; the active cell stays in the same column.
    insertRow(rowCount());
    setActiveCell(std::min(row, rowCount()), column);
}

void SpreadsheetGrid::copySelection() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    // Only the first selected range is copied; with no selection, the current cell alone.
    const QTableWidgetSelectionRange block = ranges.isEmpty()
        ? QTableWidgetSelectionRange(currentRow(), currentColumn(), currentRow(), currentColumn())
        : ranges.front();
    QStringList lines;
    for (int r = block.topRow(); r <= block.bottomRow(); ++r) {
        QStringList cells;
        for (int c = block.leftColumn(); c <= block.rightColumn(); ++c)
            cells << text(r + 1, c + 1);
        lines << cells.join('\t');
    }
    // Tab separates cells and a line break separates rows, with no break after the last row.
    QApplication::clipboard()->setText(lines.join('\n'));
}

QPoint SpreadsheetGrid::pasteOrigin() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    // The point is (column, row), counted from 0.
    if (ranges.isEmpty())
        return {std::max(currentColumn(), 0), std::max(currentRow(), 0)};
    return {ranges.front().leftColumn(), ranges.front().topRow()};
}

bool SpreadsheetGrid::paste()
{
    // The alternation tries \r\n first, so a Windows break counts as one break, not two.
    QStringList lines = QApplication::clipboard()->text().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // split always gives at least one element. "a\tb\n" gives ["a\tb", ""], which becomes
    // ["a\tb"]; an empty clipboard ends with no lines and pastes nothing.
    if (lines.back().isEmpty()) // the line break that ends the last row
        lines.removeLast();
    if (lines.isEmpty())
        return true;
    std::vector<QStringList> block;
    qsizetype width = 0;
    for (const QString& line : lines) {
        block.push_back(line.split('\t'));
        // Lines may have different cell counts; the block's width is the widest, and shorter lines
        // write only their own cells.
        width = std::max(width, block.back().size());
    }
    const QPoint origin = pasteOrigin();
    // A 2-line block at row 9 (from 0) of a 10-row grid needs 9 + 2 = 11 rows and is refused.
    if (origin.y() + static_cast<int>(block.size()) > rowCount() || origin.x() + width > columnCount()) {
        showMessage(QStringLiteral("貼り付けるデータが表に収まりません。"));
        return false;
    }
    // Every cell is checked before any is written: a refused cell leaves the
    // whole grid as it was.
    std::vector<std::vector<QString>> accepted(block.size());
    for (std::size_t i = 0; i < block.size(); ++i) {
        for (qsizetype j = 0; j < block[i].size(); ++j) {
            const int row0 = origin.y() + static_cast<int>(i);
            const int column0 = origin.x() + static_cast<int>(j);
            const GridColumn& c = columns_[static_cast<std::size_t>(column0)];
            const std::optional<QString> text = c.accepted(block[i][j]);
            if (!text) {
                // The refused cell becomes current before the message, which counts its row from 1
                // and names the column header.
                setCurrentCell(row0, column0);
                showMessage(QStringLiteral("%1 行目の%2に貼り付けるデータが正しくありません。").arg(row0 + 1).arg(c.header()));
                return false;
            }
            accepted[i].push_back(*text);
        }
    }
    for (std::size_t i = 0; i < accepted.size(); ++i)
        for (std::size_t j = 0; j < accepted[i].size(); ++j)
            writeTyped(origin.y() + static_cast<int>(i), origin.x() + static_cast<int>(j), accepted[i][j]);
    setCurrentCell(origin.y(), origin.x());
    // The pasted block is left selected, as wide as its widest line.
    setRangeSelected(QTableWidgetSelectionRange(origin.y(), origin.x(), origin.y() + static_cast<int>(block.size()) - 1,
                                                origin.x() + static_cast<int>(width) - 1),
                     true);
    return true;
}

// Every grid message uses the critical icon and the grid's messageTitle_.
void SpreadsheetGrid::showMessage(const QString& text) { ::showMessage(this, QMessageBox::Critical, messageTitle_, text); }

void SpreadsheetGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        // Delete without modifiers empties every selected range, typed and computed cells alike.
        for (const QTableWidgetSelectionRange& block : selectedRanges())
            clearBlock(block.topRow() + 1, block.leftColumn() + 1, block.bottomRow() + 1, block.rightColumn() + 1);
    } else if (isEnter(event)) {
        moveToNextCell();
    } else {
        // Other keys go to QTableWidget, which may start an edit; the keys handled here are
        // accepted.
        QTableWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SpreadsheetGrid::enterTyped(int row0, int column0, const QString& typed)
{
    const std::optional<QString> text = columns_.at(static_cast<std::size_t>(column0)).accepted(typed);
    // refused_ records the outcome for enterInEditor and closeEditor; a refused text leaves the
    // cell's previous text in place.
    refused_ = !text;
    if (text)
        writeTyped(row0, column0, *text);
}

void SpreadsheetGrid::enterInEditor(QWidget* editor)
{
    commitData(editor);
    // commitData reaches enterTyped through setModelData; refused_ must be read before
    // closeEditor, which resets it.
    const bool accepted = !refused_;
    // NoHint keeps Qt from moving; the move happens here only when the text was taken.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (accepted)
        moveToNextCell();
}

void SpreadsheetGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // A refused text keeps the cell where it is, whatever key ended the edit.
    if (std::exchange(refused_, false))
        hint = QAbstractItemDelegate::NoHint;
    QTableWidget::closeEditor(editor, hint);
}

void SpreadsheetGrid::moveToNextCell()
{
    // With no current cell, the move starts from the top-left cell.
    const int row0 = std::max(currentRow(), 0);
    const int column0 = std::max(currentColumn(), 0);
    // The move goes right along the row, then to the first column of the next row; at the last
    // cell nothing moves.
    if (column0 + 1 < columnCount())
        setCurrentCell(row0, column0 + 1);
    else if (row0 + 1 < rowCount())
        setCurrentCell(row0 + 1, 0);
}
