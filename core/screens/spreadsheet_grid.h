#pragma once
// The spreadsheet grid of the calculation screens: a fixed number of rows and
// typed columns (grid_column.h), with the active cell, row insert and delete,
// and cells the program writes marked apart from typed ones.
//
// Rows and columns are counted from 1, as the screens and their messages count
// them.
//
// Editing keeps the conventions of the program's fields:
// - Typing on a cell, a double-click or F2 opens the cell with its whole text
//   selected, so that typing replaces it.
// - Enter ends the edit and moves right, from the last column to the first
//   column of the next row (the last cell keeps the focus). Enter on a cell
//   that is not being edited moves the same way.
// - A typed text the column refuses (a number out of range or not a number, a
//   text too wide) is not taken: the cell keeps its previous text and stays
//   the active cell.
// - Ctrl+C copies the selected block, Ctrl+V pastes one at the active cell (or
//   the top left of the selection): rows on lines, cells separated by tabs, as
//   spreadsheets exchange them. Every pasted cell is checked as if typed; a
//   block that does not fit, or a cell that would be refused, is reported and
//   nothing is pasted. Delete empties the selected cells.
// A value the program writes (writeComputed) is shown in the computed colour
// and keeps that mark until it is typed over, pasted over or emptied; the mark
// moves with its row when rows are inserted or deleted.

#include "core/screens/grid_column.h"

#include <QTableWidget>
#include <vector>

class SpreadsheetGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit SpreadsheetGrid(QWidget* parent = nullptr);

    // The columns and the number of rows, every cell empty, row 1 column 1
    // active.
    void setColumns(std::vector<GridColumn> columns, int rows);
    const GridColumn& column(int column) const;

    // The title of the grid's messages ("入力データ" unless the screen's
    // messages use another).
    void setMessageTitle(const QString& title) { messageTitle_ = title; }

    // --- Cells ---
    QString text(int row, int column) const;
    // The number a cell holds: the field-number reading of its text (an empty
    // cell, or text that is no number, reads as 0).
    double value(int row, int column) const;
    // Whether a cell holds nothing but blanks.
    bool isBlank(int row, int column) const;
    // Whether any cell of row holds more than blanks.
    bool rowHasData(int row) const;
    // Writes text into a cell as if it were typed (unchecked; no computed mark).
    void setText(int row, int column, const QString& text);
    // Writes a value the program computed, shown in the column's format, and
    // marks the cell as computed.
    void writeComputed(int row, int column, double value);
    bool isComputed(int row, int column) const;
    // Empties every computed cell.
    void clearComputed();
    // Empties the text of the cells of rows row1..row2 and columns
    // column1..column2 (and their marks).
    void clearBlock(int row1, int column1, int row2, int column2);

    // --- The active cell ---
    int activeRow() const;
    int activeColumn() const;
    void setActiveCell(int row, int column);

    // --- Rows ---
    // Inserts an empty row before row; the rows below move down and the empty
    // last row leaves the grid. While the last row holds data nothing changes:
    // the message "最終行にデータがあるため行を追加できません。" says why (false).
    bool insertRowBefore(int row);
    // Deletes row; the rows below move up and an empty row joins at the end.
    void deleteRow(int row);

    // --- Clipboard ---
    void copySelection() const;
    // Pastes the clipboard's block at the active cell or the selection's top
    // left; false when it was refused (the message says why).
    bool paste();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class GridCellDelegate;

    // What the cell delegate does with the text of a closing editor: the
    // column's check, then the text typed or the refusal noted.
    void enterTyped(int row0, int column0, const QString& typed);
    // Enter in an open editor: commit, close, and move on unless refused.
    void enterInEditor(QWidget* editor);
    void moveToNextCell();
    // The top left cell of the selection, or the active cell (0-based).
    QPoint pasteOrigin() const;
    void showMessage(const QString& text);
    // The item of a cell, made when first needed (0-based).
    QTableWidgetItem* itemAt(int row0, int column0);
    void writeTyped(int row0, int column0, const QString& text);

    std::vector<GridColumn> columns_;
    QString messageTitle_ = QStringLiteral("入力データ");
    bool refused_ = false; // the editor closing now held a refused text
};
