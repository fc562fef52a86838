/*
 * Works out the geodesic length and the azimuths at both ends for two points given by latitude and
 * longitude. The four inputs are visited in turn. Entering the first latitude clears the old
 * results. Leaving the last longitude rewrites it as a number and runs sub_Hoikaku, which writes
 * three results and sends focus back to the first latitude.
 */
#include "geodesy/screens/frmSA_Keisan2.h"
#include "ui_frmSA_Keisan2.h"

#include "geodesy/sub_Hoikaku.h"

frmSA_Keisan2::frmSA_Keisan2(QWidget* parent) : CalcScreen(parent), ui(std::make_unique<Ui::frmSA_Keisan2>())
{
    ui->setupUi(this);
    // The last longitude wraps back to the first latitude, so the next pair of points can be keyed
    // in straight away.
    setBehaviour(
        {
            {ui->txtB1, [this] { txtB1_Enter(); }},
            {ui->txtL1, ui->txtB2},
            {ui->txtB2, ui->txtL2},
            {ui->txtL2, ui->txtB1, [this] { txtL2_LostFocus(); }},
        },
        {ui->txtS, ui->txtA12, ui->txtA21});
    connect(ui->cmdClear, &QPushButton::clicked, this, &frmSA_Keisan2::cmdClear_Click);
    connect(ui->cmdEND, &QPushButton::clicked, this, &CalcScreen::closeScreen);
    setFirstField(ui->txtB1);
}

frmSA_Keisan2::~frmSA_Keisan2() = default;

void frmSA_Keisan2::txtB1_Enter()
{
    KekkaClear();
    ui->txtL1->setFocus();
}

void frmSA_Keisan2::txtL2_LostFocus()
{
    rewriteAsNumber(ui->txtL2);
    Keisan();
}

void frmSA_Keisan2::cmdClear_Click()
{
    DataClear();
    ui->txtB1->setFocus();
}

void frmSA_Keisan2::Keisan()
{
    compute([this] {
        double S = 0.0, A12 = 0.0, A21 = 0.0;
        // Each field is read as decimal degrees, so the longitude difference goes to sub_Hoikaku
        // the short way round.
        sub_Hoikaku(fieldDegrees(ui->txtB1), fieldDegrees(ui->txtL1), fieldDegrees(ui->txtB2),
                    fieldDegrees(ui->txtL2), S, A12, A21);
        writeResult(ui->txtS, S, ResultFormat::metres(15, 3, "m"));
        writeResult(ui->txtA12, A12, ResultFormat::angleSeconds(4));
        writeResult(ui->txtA21, A21, ResultFormat::angleSeconds(4));
        ui->txtB1->setFocus();
    });
}
