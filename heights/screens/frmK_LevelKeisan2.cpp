/*
 * Levelling-book screen: a grid of kRows rows holds point names, back and fore sights, instrument
 * heights, corrections and heights, and it opens filled with a sample book. The compute button
 * hands the typed rows to reduceLevelBook. A successful reduction is written back as computed
 * cells. A fault shows a message and puts the cursor on the cell to fix. The grid tells computed
 * cells from typed ones, so a height written by an earlier run is not read back as a benchmark.
 * The row buttons insert, delete or clear rows.
 */
#include "heights/screens/frmK_LevelKeisan2.h"
#include "ui_frmK_LevelKeisan2.h"

#include "core/screens/message_boxes.h"
#include "heights/level_book.h"

#include <QHeaderView>
#include <utility>
#include <vector>

namespace {

// The columns of the book.
enum Column { Point = 1, Bs, Fs, InstrumentHeight, Correction, Height };

constexpr int kRows = 200;

const char* const kNoStartHeight = "起点の真高を入力してください。";
const char* const kForeSightOnFirstRow = "１行目に前視（Fs）は入力できません。";
const char* const kNoSetUp = "後視（Bs）のある行がありません。";
const char* const kBackSightOnLastRow = "最終行に後視（Bs）は入力できません。";

// The sample book the screen opens with: point, Bs, Fs and height of each row.
const struct {
    // Empty strings are skipped by fillSample and leave their cells untouched; the first and last
    // rows carry heights, so the sample reduces as a closed book.
    const char *point, *Bs, *Fs, *height;
} kSample[] = {
    {"BM.1", "1.236", "", "1504.689"}, {"", "1.921", "0.581", ""},    {"NO.0GT", "", "1.260", ""},
    {"NO.1GT", "2.425", "0.959", ""},  {"NO.2GT", "", "2.168", ""},    {"NO.2L3.0", "", "2.034", ""},
    {"NO.2+5GT", "", "1.991", ""},     {"NO.3G", "", "1.560", ""},     {"NO.3T", "", "1.538", ""},
    {"BC1G", "", "1.290", ""},         {"BC1T", "", "1.273", ""},      {"BC1L5.0", "", "0.499", ""},
    {"+0.5", "", "2.610", ""},         {"NO.3+10G", "", "1.090", ""},  {"NO.3+10T", "1.392", "0.996", ""},
    {"+4.8", "", "1.310", ""},         {"NO3+15GT", "", "4.793", ""},  {"+0.1", "", "4.790", ""},
    {"+0.1", "", "2.610", ""},         {"NO.4GT", "3.085", "2.019", ""}, {"NO.5GT", "", "2.581", ""},
    {"SP1GT", "", "3.332", ""},        {"+1.5", "", "4.460", ""},      {"+2.5", "", "3.520", ""},
    {"+3.1", "", "1.610", ""},         {"NO.6G", "", "1.330", ""},     {"NO.6T", "", "1.241", ""},
    {"", "1.502", "2.354", ""},        {"NO.7GT", "", "1.984", ""},    {"NO.8GT", "", "1.772", ""},
    {"EC1G", "", "1.590", ""},         {"EC1T", "", "1.314", ""},      {"+6.2", "", "1.360", ""},
    {"NO.9GT", "", "1.367", ""},       {"+3.2", "", "1.380", ""},      {"+3.9", "", "1.430", ""},
    {"+13.5", "", "1.740", ""},        {"NO.10GT", "2.062", "1.733", ""}, {"+2.0", "", "2.040", ""},
    {"+2.0", "", "1.740", ""},         {"KA2-1G", "", "1.734", ""},    {"KA2-1T", "", "1.512", ""},
    {"+0.8", "", "1.730", ""},         {"+3.5", "", "1.870", ""},      {"+4.0", "", "1.960", ""},
    {"+4.0", "", "2.210", ""},         {"+4.1", "", "2.210", ""},      {"NO.11GT", "", "2.131", ""},
    {"+5.32", "", "1.957", ""},        {"+17.24", "", "1.332", ""},    {"BM.2", "", "0.593", "1509.081"},
};

} // namespace

frmK_LevelKeisan2::frmK_LevelKeisan2(QWidget* parent)
    : CalcScreen(parent), ui(std::make_unique<Ui::frmK_LevelKeisan2>())
{
    ui->setupUi(this);
    // Sights and heights take three decimals, to the millimetre, and corrections are whole
    // millimetres.
    ui->SS1->setColumns({GridColumn::text("測　点", 8), GridColumn::number("Bs", -99.999, 99.999, 3),
                         GridColumn::number("Fs", -99.999, 99.999, 3),
                         GridColumn::number("器械高", -9999.999, 9999.999, 3), GridColumn::integer("補正㎜", -9999, 9999),
                         GridColumn::number("真　高", -9999.999, 9999.999, 3)},
                        kRows);
    ui->SS1->setMessageTitle("データエラー");
    // The heights take the room the columns leave in the frame.
    ui->SS1->horizontalHeader()->setStretchLastSection(true);
    setBehaviour({}, {});
    connect(ui->cmdTuika, &QPushButton::clicked, this, &frmK_LevelKeisan2::cmdTuika_Click);
    connect(ui->cmdOneClear, &QPushButton::clicked, this, &frmK_LevelKeisan2::cmdOneClear_Click);
    connect(ui->cmdAllClear, &QPushButton::clicked, this, &frmK_LevelKeisan2::cmdAllClear_Click);
    connect(ui->cmdKeisan, &QPushButton::clicked, this, &frmK_LevelKeisan2::cmdKeisan_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    fillSample();
    setFirstField(ui->SS1);
}

frmK_LevelKeisan2::~frmK_LevelKeisan2() = default;

// The row buttons act on the active row and give the grid the focus back, so
// that the surveyor goes on typing where the row was.
void frmK_LevelKeisan2::cmdTuika_Click()
{
    ui->SS1->insertRowBefore(ui->SS1->activeRow());
    ui->SS1->setFocus();
}

void frmK_LevelKeisan2::cmdOneClear_Click()
{
    ui->SS1->deleteRow(ui->SS1->activeRow());
    ui->SS1->setFocus();
}

void frmK_LevelKeisan2::cmdAllClear_Click()
{
    // Every row from Point to Height is cleared, results included, and the cursor goes back to the
    // first cell.
    ui->SS1->clearBlock(1, Point, kRows, Height);
    ui->SS1->setActiveCell(1, Point);
    ui->SS1->setFocus();
}

void frmK_LevelKeisan2::cmdKeisan_Click()
{
    compute([this] { Keisan(); });
}

void frmK_LevelKeisan2::fillSample()
{
    int row = 0;
    for (const auto& r : kSample) {
        ++row;
        // Only Point, Bs, Fs and Height are filled; instrument heights and corrections are left
        // for the computation.
        for (const auto& [column, text] : {std::pair{Point, r.point}, {Bs, r.Bs}, {Fs, r.Fs}, {Height, r.height}})
            if (*text)
                ui->SS1->setText(row, column, text);
    }
}

void frmK_LevelKeisan2::Keisan()
{
    std::vector<LevelRow> rows;
    // Every grid row is passed, blank ones included: reduceLevelBook stops at the first row whose
    // Bs and Fs are both blank, so the empty rows below the book are ignored.
    for (int r = 1; r <= ui->SS1->rowCount(); ++r)
        rows.push_back({typedValue(r, Bs), typedValue(r, Fs), benchmark(r)});
    LevelBook book;
    switch (reduceLevelBook(rows, book)) {
    case LevelBookFault::None:
        writeBook(book);
        break;
    case LevelBookFault::NoStartHeight:
        refuse(kNoStartHeight, 1, Height);
        break;
    case LevelBookFault::ForeSightOnFirstRow:
        refuse(kForeSightOnFirstRow, 1, Fs);
        break;
    case LevelBookFault::NoSetUp:
        // With no Bs anywhere, the cursor goes to the first row's Bs, the sight that opens a book.
        refuse(kNoSetUp, 1, Bs);
        break;
    case LevelBookFault::BackSightOnLastRow:
        // book.rows is already set when this fault comes back, so the cursor lands on the book's
        // real last row, not the grid's last.
        refuse(kBackSightOnLastRow, book.rows, Bs);
        break;
    }
}

std::optional<double> frmK_LevelKeisan2::typedValue(int row, int column) const
{
    // A blank cell becomes nullopt, so a cleared cell is not taken for a typed 0.
    if (ui->SS1->isBlank(row, column))
        return std::nullopt;
    return ui->SS1->value(row, column);
}

std::optional<double> frmK_LevelKeisan2::benchmark(int row) const
{
    // A height this screen wrote is skipped: otherwise a rerun would read an open book's computed
    // end height as a given one and close the book on it.
    if (ui->SS1->isComputed(row, Height))
        return std::nullopt;
    return typedValue(row, Height);
}

// The results of an earlier computation go first: a cell this one leaves
// unwritten must not show a stale result.
void frmK_LevelKeisan2::writeBook(const LevelBook& book)
{
    SpreadsheetGrid* grid = ui->SS1;
    grid->clearComputed();
    for (int row = 1; row <= book.rows; ++row) {
        // lines has one entry per book row, so grid row r reads index r - 1; rows past book.rows
        // get nothing.
        const LevelLine& line = book.lines[static_cast<std::size_t>(row - 1)];
        switch (line.kind) {
        case LevelRowKind::Start:
            // The start row keeps its typed height and gets only the instrument height, H0 plus
            // its Bs.
            grid->writeComputed(row, InstrumentHeight, line.instrumentHeight);
            break;
        case LevelRowKind::SetUpChange:
            grid->writeComputed(row, InstrumentHeight, line.instrumentHeight);
            writeCorrection(row, line, book.closed);
            grid->writeComputed(row, Height, line.height);
            break;
        case LevelRowKind::Intermediate:
            grid->writeComputed(row, Height, line.height);
            break;
        case LevelRowKind::Last:
            // The last row opens no set-up, so its instrument-height cell is emptied of whatever
            // it holds.
            emptyCell(row, InstrumentHeight);
            writeCorrection(row, line, book.closed);
            // A closed book ends on the typed end height, which stays typed.
            if (!book.closed)
                grid->writeComputed(row, Height, line.height);
            break;
        // Rows with no sight get no results and keep only what was typed.
        case LevelRowKind::NoSight:
            break;
        }
    }
}

// An open book has no corrections: its column stays empty.
void frmK_LevelKeisan2::writeCorrection(int row, const LevelLine& line, bool closed)
{
    if (closed)
        ui->SS1->writeComputed(row, Correction, line.correction);
    else
        emptyCell(row, Correction);
}

// A one-cell block, so only that cell is cleared.
void frmK_LevelKeisan2::emptyCell(int row, int column) { ui->SS1->clearBlock(row, column, row, column); }

void frmK_LevelKeisan2::refuse(const char* message, int row, int column)
{
    showMessage(this, QMessageBox::Critical, "データエラー", message);
    ui->SS1->setActiveCell(row, column);
    ui->SS1->setFocus();
}
