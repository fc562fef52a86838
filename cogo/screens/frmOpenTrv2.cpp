/*
 * Screen for an open traverse, one leg at a time. The back-sight is given either as a direction
 * angle in txtBackT or, with Check1, as a point from which BackTKeisan works out that angle once
 * txtKY is left. Entering the distance runs Keisan, which calls sub_OpenTrvLeg for the new point
 * and its direction and holds the result in leg_. Leaving 次へ runs NextJunbi: it takes the held leg
 * and clears the observations. In the Option2 mode it also moves the station into the back-sight
 * and the new point into the station. Option1 is the radial mode, where the station stays.
 */
#include "cogo/screens/frmOpenTrv2.h"
#include "ui_frmOpenTrv2.h"

#include "cogo/sub_OpenTrvBackSight.h"
#include "cogo/sub_OpenTrvLeg.h"
#include "core/point_inverse.h"
#include "core/screens/option_click.h"
#include "core/screens/program_values.h"

#include <optional>

frmOpenTrv2::frmOpenTrv2(QWidget* parent) : CalcScreen(parent), ui(std::make_unique<Ui::frmOpenTrv2>())
{
    ui->setupUi(this);
    // The fields keep the cursor where it is put when they take the focus.
    constexpr Select keep = Select::Keep;
    setBehaviour(
        {
            {ui->txtBackX, ui->txtBackY, Leave::Rewrite, keep},
            {ui->txtBackY, ui->txtKX, Leave::Rewrite, keep},
            {ui->txtBackT, ui->txtKX, Leave::Rewrite, keep},
            {ui->txtKX, ui->txtKY, Leave::Rewrite, keep},
            {ui->txtKY, ui->txtA, [this] { txtKY_LostFocus(); }, keep},
            {ui->txtA, ui->txtS, Leave::Rewrite, keep},
            {ui->txtS, [this] { txtS_KeyPress(); }, [this] { txtS_LostFocus(); }, keep},
            {ui->cmdNEXT, {}, [this] { cmdNEXT_LostFocus(); }, keep},
        },
        {ui->txtPX, ui->txtPY, ui->txtPT});
    onChosen(ui->Option1, this, &frmOpenTrv2::Option1_Click);
    onChosen(ui->Option2, this, &frmOpenTrv2::Option2_Click);
    connect(ui->Check1, &QCheckBox::toggled, this, &frmOpenTrv2::Check1_Click);
    connect(ui->cmdClear, &QPushButton::clicked, this, &frmOpenTrv2::cmdClear_Click);
    connect(ui->cmdNEXT, &QPushButton::clicked, this, &frmOpenTrv2::cmdNEXT_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: the back-sight given as a direction angle, radial mode, every
    // field empty (Option1_Click).
    programValues().KeisanKeta = 3;
    // Check1 starts off, so the back-sight point frame starts hidden.
    ui->fraBackXY->hide();
    ui->Option1->setChecked(true);
    setFirstField(ui->txtBackT);
}

frmOpenTrv2::~frmOpenTrv2() = default;

// The handlers that empty the fields move the focus first: leaving 次へ puts
// the focus into txtA, and leaving txtA after it was emptied would write it
// back as 0.

void frmOpenTrv2::Option1_Click()
{
    // Without Check1, Option1 only clears the fields and leaves the focus where it is.
    if (ui->Check1->isChecked())
        focusBackSight();
    DataClear();
}

void frmOpenTrv2::Option2_Click()
{
    focusBackSight();
    DataClear();
}

void frmOpenTrv2::cmdClear_Click()
{
    focusBackSight();
    DataClear();
}

void frmOpenTrv2::Check1_Click()
{
    // Check1 switches the back-sight between a point and an angle, and the old data no longer fits
    // either way.
    ui->fraBackXY->setVisible(ui->Check1->isChecked());
    focusBackSight();
    DataClear();
}

void frmOpenTrv2::txtKY_LostFocus()
{
    rewriteAsNumber(ui->txtKY);
    if (ui->Check1->isChecked())
        BackTKeisan();
}

void frmOpenTrv2::txtS_KeyPress()
{
    rewriteAsNumber(ui->txtS);
    Keisan();
}

void frmOpenTrv2::txtS_LostFocus()
{
    rewriteAsNumber(ui->txtS);
    Keisan();
    // The focus goes to 次へ, so the next focus change out of it runs NextJunbi.
    ui->cmdNEXT->setFocus();
}

void frmOpenTrv2::cmdNEXT_Click() { ui->txtA->setFocus(); }

void frmOpenTrv2::cmdNEXT_LostFocus() { NextJunbi(); }

void frmOpenTrv2::focusBackSight()
{
    QLineEdit* first = ui->Check1->isChecked() ? ui->txtBackX : ui->txtBackT;
    first->setFocus();
    // Leaving 次へ on the way has sent the focus on to txtA.
    if (!first->hasFocus())
        first->setFocus();
}

void frmOpenTrv2::DataClear()
{
    CalcScreen::DataClear();
    // The held leg goes with the fields, so a later 次へ cannot carry old coordinates forward.
    leg_.drop();
}

void frmOpenTrv2::KansokuClear()
{
    // Only the angle, the distance and the results are cleared. The station and the back-sight
    // stay for the next leg.
    ui->txtA->clear();
    ui->txtS->clear();
    KekkaClear();
    leg_.drop();
}

void frmOpenTrv2::BackTKeisan()
{
    compute(
        [this] {
            double T = 0.0, S = 0.0;
            pointInverse(fieldValue(ui->txtKX), fieldValue(ui->txtKY), fieldValue(ui->txtBackX),
                         fieldValue(ui->txtBackY), T, S);
            // The back-sight angle is written as d.mmss in a field 9 wide.
            writeResult(ui->txtBackT, T, ResultFormat::dmmss(9));
        },
        {.resetErrFlag = true});
}

void frmOpenTrv2::Keisan()
{
    // Dropping before compute means that a failed calculation leaves no leg for NextJunbi to use.
    leg_.drop();
    compute(
        [this] {
            Leg leg{};
            sub_OpenTrvLeg(fieldValue(ui->txtKX), fieldValue(ui->txtKY), fieldDegrees(ui->txtBackT),
                           fieldDegrees(ui->txtA), fieldValue(ui->txtS), leg.T, leg.X, leg.Y);
            writeResult(ui->txtPT, leg.T, ResultFormat::anglePlain());
            writeResult(ui->txtPX, leg.X, ResultFormat::metres(13, 3));
            writeResult(ui->txtPY, leg.Y, ResultFormat::metres(13, 3));
            // The leg is held only after all three results have been written.
            leg_.hold(leg);
            ui->cmdNEXT->setFocus();
        },
        {.instead = AfterError::Message{QMessageBox::Critical, "エラー", "入力データ　？"}});
}

void frmOpenTrv2::NextJunbi()
{
    // The leg is taken before KansokuClear, because KansokuClear drops it.
    const std::optional<Leg> leg = leg_.take();
    KansokuClear();
    // In radial mode (Option1), or when no leg is held, only the observations are cleared.
    if (ui->Option2->isChecked() && leg) {
        // The old station becomes the back-sight, the new point the station.
        if (ui->Check1->isChecked()) {
            ui->txtBackX->setText(ui->txtKX->text());
            ui->txtBackY->setText(ui->txtKY->text());
        }
        double backT = 0.0;
        // sub_OpenTrvBackSight turns the direction of the leg just computed into the back-sight
        // angle for the new station.
        sub_OpenTrvBackSight(leg->T, backT);
        writeResult(ui->txtBackT, backT, ResultFormat::dmmss(8));
        writeResult(ui->txtKX, leg->X, ResultFormat::metres(13, 3));
        writeResult(ui->txtKY, leg->Y, ResultFormat::metres(13, 3));
    }
    // The cursor waits in txtA for the next observed angle.
    ui->txtA->setFocus();
}
