#pragma once
// "器高式レベル計算": a levelling book reduced by the height-of-instrument
// method. The book is a grid of up to 200 rows that opens with a sample book;
// "計算開始" writes the instrument heights, the corrections of a closed book
// and the heights into the same grid, marked as computed so that they are
// never read back as a benchmark.

#include "core/screens/calc_screen.h"

#include <memory>
#include <optional>

namespace Ui {
class frmK_LevelKeisan2;
}
struct LevelBook;
struct LevelLine;

class frmK_LevelKeisan2 : public CalcScreen {
    Q_OBJECT
public:
    explicit frmK_LevelKeisan2(QWidget* parent = nullptr);
    ~frmK_LevelKeisan2() override;

private:
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdKeisan_Click();

    void fillSample();
    void Keisan();
    // The number a cell holds, or nothing when it is blank.
    std::optional<double> typedValue(int row, int column) const;
    // A height the surveyor typed: a blank cell, or one the program wrote, is none.
    std::optional<double> benchmark(int row) const;
    void writeBook(const LevelBook& book);
    void writeCorrection(int row, const LevelLine& line, bool closed);
    // Empties one cell, as writing an empty text does.
    void emptyCell(int row, int column);
    // The message of a book that cannot be reduced, with the cell to mend made
    // the active one.
    void refuse(const char* message, int row, int column);

    std::unique_ptr<Ui::frmK_LevelKeisan2> ui;
};
