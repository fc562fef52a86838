/*
 * Converts latitude and longitude to plane rectangular X and Y in the program's current zone, or
 * back, with the meridian convergence and the scale factor. The same two input fields and four
 * result fields serve both directions; showLabels relabels them for the option chosen. The zone is
 * kept in programValues().ZahyoKei, which this screen reads and writes. Leaving txtL runs the
 * conversion of the checked direction.
 */
#include "geodesy/screens/frmBL_XY_Keisan2.h"
#include "ui_frmBL_XY_Keisan2.h"

#include "core/screens/option_click.h"
#include "core/screens/program_values.h"
#include "core/sub_Hr.h"
#include "geodesy/sub_BL_XY.h"
#include "geodesy/sub_XY_BL.h"
#include "geodesy/screens/zone_list.h"

namespace {

// Captions for one direction; angleHint shows lblKAKU only when angles are typed in.
struct Labels {
    const char* B;
    const char* L;
    const char* X;
    const char* Y;
    bool angleHint;
};
constexpr Labels kBLtoXY{"Ｂ=", "Ｌ=", "Ｘ =", "Ｙ =", true};
constexpr Labels kXYtoBL{"Ｘ=", "Ｙ=", "緯度（Ｂ） =", "経度（Ｌ） =", false};

} // namespace

frmBL_XY_Keisan2::frmBL_XY_Keisan2(QWidget* parent) : CalcScreen(parent), ui(std::make_unique<Ui::frmBL_XY_Keisan2>())
{
    ui->setupUi(this);
    setBehaviour(
        {
            {ui->Combo1, ui->txtB, [this] { Combo1_LostFocus(); }, Select::Keep},
            {ui->txtB, [this] { txtB_Enter(); }, [this] { txtB_LostFocus(); }},
            {ui->txtL, ui->txtB, [this] { txtL_LostFocus(); }},
        },
        {ui->txtX, ui->txtY, ui->txtG, ui->txtM});
    onChosen(ui->Option1, this, &frmBL_XY_Keisan2::Option1_Click);
    onChosen(ui->Option2, this, &frmBL_XY_Keisan2::Option2_Click);
    connect(ui->Combo1, &QComboBox::activated, this, &frmBL_XY_Keisan2::Combo1_Click);
    connect(ui->cmdClear, &QPushButton::clicked, this, &frmBL_XY_Keisan2::DataClear);
    connect(ui->cmdEND, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: the arbitrary system 0 is not offered here; it becomes zone 1.
    int16_t& zone = programValues().ZahyoKei;
    // zone is a reference, so zone 1 is written back to the shared program value, not just used
    // for the list.
    if (zone == 0)
        zone = 1;
    fillZoneList(ui->Combo1);
    // The list opens on the zone held in the program value.
    showZone(ui->Combo1, zone);
    ui->Option1->setChecked(true);
    setFirstField(ui->txtB);
}

frmBL_XY_Keisan2::~frmBL_XY_Keisan2() = default;

void frmBL_XY_Keisan2::showLabels(Direction direction)
{
    const Labels& labels = direction == Direction::BLtoXY ? kBLtoXY : kXYtoBL;
    ui->lblB->setText(labels.B);
    ui->lblL->setText(labels.L);
    ui->lblX->setText(labels.X);
    ui->lblY->setText(labels.Y);
    // The angle hint is shown only in the latitude/longitude input direction.
    ui->lblKAKU->setVisible(labels.angleHint);
}

// Both directions empty the inputs and the results (DataClear and KekkaClear).
void frmBL_XY_Keisan2::Option1_Click()
{
    showLabels(Direction::BLtoXY);
    DataClear();
}

void frmBL_XY_Keisan2::Option2_Click()
{
    showLabels(Direction::XYtoBL);
    DataClear();
    ui->txtB->setFocus();
}

void frmBL_XY_Keisan2::Combo1_Click(int index)
{
    // The chosen zone is stored in the shared program value at once, before any computation uses
    // it.
    programValues().ZahyoKei = zoneOf(ui->Combo1->itemText(index));
    ui->txtB->setFocus();
}

void frmBL_XY_Keisan2::Combo1_LostFocus() { rewriteAsNumber(ui->Combo1->lineEdit()); }

void frmBL_XY_Keisan2::txtB_Enter()
{
    // Starting new input empties the old results.
    KekkaClear();
    ui->txtL->setFocus();
}

void frmBL_XY_Keisan2::txtB_LostFocus()
{
    rewriteAsNumber(ui->txtB);
    KekkaClear();
}

void frmBL_XY_Keisan2::txtL_LostFocus()
{
    rewriteAsNumber(ui->txtL);
    // Option1 decides the direction; the results go to the same four fields either way.
    if (ui->Option1->isChecked())
        KeisanBLXY();
    else
        KeisanXYBL();
}

void frmBL_XY_Keisan2::KeisanBLXY()
{
    compute([this] {
        // Latitude and longitude pass through dmmssToDegrees before sub_BL_XY.
        const double B = dmmssToDegrees(fieldValue(ui->txtB));
        const double L = dmmssToDegrees(fieldValue(ui->txtL));
        double X = 0.0, Y = 0.0, gamma = 0.0, m = 0.0;
        sub_BL_XY(programValues().ZahyoKei, B, L, X, Y, gamma, m);
        writeResult(ui->txtX, X, ResultFormat::metres(16, 4, "m"));
        writeResult(ui->txtY, Y, ResultFormat::metres(16, 4, "m"));
        // On the central meridian the convergence is a negative zero: "-".
        writeResult(ui->txtG, gamma, ResultFormat::angleSecondsSigned(2, false));
        writeResult(ui->txtM, m, ResultFormat::scaleFactor());
        ui->txtB->setFocus();
    });
}

void frmBL_XY_Keisan2::KeisanXYBL()
{
    compute([this] {
        double B = 0.0, L = 0.0, gamma = 0.0, m = 0.0;
        // In this direction txtB and txtL hold X and Y, as the labels show.
        sub_XY_BL(programValues().ZahyoKei, fieldValue(ui->txtB), fieldValue(ui->txtL), B, L, gamma, m);
        // Latitude and longitude go into the X and Y result fields, which the labels name 緯度 and
        // 経度 here.
        writeResult(ui->txtX, B, ResultFormat::angleSeconds(5));
        writeResult(ui->txtY, L, ResultFormat::angleSeconds(5));
        // Here the negative zero of the central meridian counts as 0 and above: "+".
        writeResult(ui->txtG, gamma, ResultFormat::angleSecondsSigned(2, true));
        writeResult(ui->txtM, m, ResultFormat::scaleFactor());
        ui->txtB->setFocus();
    });
}
