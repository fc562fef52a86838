/*
 * Works out the plane distance, the ellipsoid distance and the direction angles at both ends for
 * two points of the zone chosen in the combo. The zone is held in the shared
 * programValues().ZahyoKei, and changing it also changes the datum caption. Entering the first X
 * clears the old results. Leaving the last Y runs planeDistance, writes its four results and sends
 * focus back to the first X.
 */
#include "geodesy/screens/frmST_Keisan2.h"
#include "ui_frmST_Keisan2.h"

#include "core/screens/program_values.h"
#include "geodesy/plane_distance.h"
#include "geodesy/screens/zone_list.h"

frmST_Keisan2::frmST_Keisan2(QWidget* parent) : CalcScreen(parent), ui(std::make_unique<Ui::frmST_Keisan2>())
{
    ui->setupUi(this);
    setBehaviour(
        {
            {ui->Combo1, ui->txtX1, [this] { Combo1_LostFocus(); }, Select::Keep},
            {ui->txtX1, [this] { txtX1_Enter(); }},
            {ui->txtY1, ui->txtX2},
            {ui->txtX2, ui->txtY2},
            {ui->txtY2, ui->txtX1, [this] { txtY2_LostFocus(); }},
        },
        {ui->txtS1, ui->txtT12, ui->txtT21, ui->txtS2});
    connect(ui->Combo1, &QComboBox::activated, this, &frmST_Keisan2::Combo1_Click);
    connect(ui->cmdClear, &QPushButton::clicked, this, &frmST_Keisan2::cmdClear_Click);
    connect(ui->cmdEND, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: the zone is shown as it is, the arbitrary system 0 included.
    showDatum();
    // With AtBothEnds the list holds 21 items: zone 0, zones 1 to 19, then zone 0 again.
    fillZoneList(ui->Combo1, ArbitraryZone::AtBothEnds);
    showZone(ui->Combo1, programValues().ZahyoKei);
    setFirstField(ui->txtX1);
}

frmST_Keisan2::~frmST_Keisan2() = default;

void frmST_Keisan2::Combo1_Click(int index)
{
    // The item text is read back as its number, so " 9" gives 9. The choice goes into the program
    // values, which the constructor reads to show the zone.
    programValues().ZahyoKei = zoneOf(ui->Combo1->itemText(index));
    showDatum();
    ui->txtX1->setFocus();
}

// A zone typed into the editable list is rewritten as a number when the list is left.
void frmST_Keisan2::Combo1_LostFocus() { rewriteAsNumber(ui->Combo1->lineEdit()); }

void frmST_Keisan2::txtX1_Enter()
{
    KekkaClear();
    ui->txtY1->setFocus();
}

void frmST_Keisan2::txtY2_LostFocus()
{
    rewriteAsNumber(ui->txtY2);
    Keisan();
}

void frmST_Keisan2::cmdClear_Click()
{
    DataClear();
    ui->txtX1->setFocus();
}

void frmST_Keisan2::showDatum()
{
    // Only zone 0 is the arbitrary system; every other number shows the world geodetic system
    // caption.
    ui->lblSekaiSokuti->setText(programValues().ZahyoKei == 0 ? "任 意 座 標 系" : "世 界 測 地 系");
}

void frmST_Keisan2::Keisan()
{
    compute([this] {
        double S = 0.0, t12 = 0.0, t21 = 0.0, ellipsoidS = 0.0;
        // The zone is read at the time of computing, so a change in the list applies to the next
        // computation.
        planeDistance(programValues().ZahyoKei, fieldValue(ui->txtX1), fieldValue(ui->txtY1), fieldValue(ui->txtX2),
                      fieldValue(ui->txtY2), S, t12, t21, ellipsoidS);
        writeResult(ui->txtS1, S, ResultFormat::metres(15, 3, "m"));
        writeResult(ui->txtS2, ellipsoidS, ResultFormat::metres(15, 3, "m"));
        writeResult(ui->txtT12, t12, ResultFormat::angleSeconds(3));
        writeResult(ui->txtT21, t21, ResultFormat::angleSeconds(3));
        ui->txtX1->setFocus();
    });
}
