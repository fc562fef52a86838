/*
 * Area screen: reads all 200 grid rows as text, lets areaPoints check them and turn them into
 * points, then shows coordinateArea in txtArea. A failed check clears the result, warns and
 * returns before any area is computed. A crossing boundary only warns, and the area is still
 * shown. txtArea is hidden whenever results are cleared and is shown only with a computed area.
 */
#include "cogo/screens/frmAreaKeisan2.h"
#include "ui_frmAreaKeisan2.h"

#include "cogo/area_points.h"
#include "cogo/boundary_crossing.h"
#include "cogo/coordinate_area.h"
#include "core/screens/message_boxes.h"

namespace {

constexpr int kRows = 200;
// Grid columns numbered from 1; Y is also the last column that the data clearing reaches.
enum Column { Name = 1, X, Y };

} // namespace

frmAreaKeisan2::frmAreaKeisan2(QWidget* parent) : CalcScreen(parent), ui(std::make_unique<Ui::frmAreaKeisan2>())
{
    ui->setupUi(this);
    ui->SS1->setColumns({GridColumn::text("測点名", 12), GridColumn::number("Ｘ", -999999, 999999),
                         GridColumn::number("Ｙ", -999999, 999999)},
                        kRows);
    setBehaviour({}, {ui->txtArea});
    connect(ui->cmdTuika, &QPushButton::clicked, this, &frmAreaKeisan2::cmdTuika_Click);
    connect(ui->cmdOneClear, &QPushButton::clicked, this, &frmAreaKeisan2::cmdOneClear_Click);
    connect(ui->cmdAllClear, &QPushButton::clicked, this, &frmAreaKeisan2::cmdAllClear_Click);
    connect(ui->cmdAreaKeisan, &QPushButton::clicked, this, &frmAreaKeisan2::cmdAreaKeisan_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load
    ui->txtArea->hide();
    setFirstField(ui->SS1);
}

frmAreaKeisan2::~frmAreaKeisan2() = default;

// Inserting or deleting rows leaves an area on screen as it is; the grid
// takes the focus back for the next row to be typed.
void frmAreaKeisan2::cmdTuika_Click()
{
    ui->SS1->insertRowBefore(ui->SS1->activeRow());
    ui->SS1->setFocus();
}

void frmAreaKeisan2::cmdOneClear_Click()
{
    ui->SS1->deleteRow(ui->SS1->activeRow());
    ui->SS1->setFocus();
}

void frmAreaKeisan2::cmdAllClear_Click() { DataClear(); }

void frmAreaKeisan2::cmdAreaKeisan_Click() { Keisan(); }

void frmAreaKeisan2::KekkaClear()
{
    CalcScreen::KekkaClear();
    // Hidden after the base clear, so the area box goes away together with its value.
    ui->txtArea->hide();
}

void frmAreaKeisan2::DataClear()
{
    // Clears rows 1 to 200 from the name to the Y column, then puts the cursor back at the first
    // name cell.
    ui->SS1->clearBlock(1, Name, kRows, Y);
    ui->SS1->setActiveCell(1, Name);
    ui->SS1->setFocus();
    KekkaClear();
}

void frmAreaKeisan2::warn(const QString& text) { showMessage(this, QMessageBox::Warning, "入力データ", text); }

void frmAreaKeisan2::Keisan()
{
    compute(
        [this] {
            std::vector<AreaRow> rows;
            // Every row, blank ones included, goes to areaPoints, which gives back the points and,
            // for a missing coordinate, the row number in row.
            for (int r = 1; r <= kRows; ++r)
                rows.push_back({ui->SS1->text(r, Name).toStdString(), ui->SS1->text(r, X).toStdString(),
                                ui->SS1->text(r, Y).toStdString()});
            std::vector<PlanePoint> points;
            int row = 0;
            switch (areaPoints(rows, points, row)) {
            case AreaCheck::CoordinateMissing:
                KekkaClear();
                warn(QString("%1 行目の座標が入力されていません。").arg(row));
                // The cell to type it in.
                ui->SS1->setActiveCell(row, ui->SS1->isBlank(row, X) ? X : Y);
                ui->SS1->setFocus();
                return;
            case AreaCheck::FewerThanThree:
                KekkaClear();
                warn("測点が３点未満です。");
                return;
            case AreaCheck::Passed:
                break;
            }
            // A crossing is warned of but not refused: the area of the self-crossing outline is
            // still computed and shown.
            if (boundaryCrosses(points))
                warn("境界線が交差しています。");
            writeResult(ui->txtArea, coordinateArea(points), ResultFormat::metres(20, 7, " ㎡"));
            ui->txtArea->show();
        },
        {.clearResults = true});
}
