#include "heights/screens/frmVertical2.h"
#include "ui_frmVertical2.h"

#include "core/screens/option_click.h"
#include "core/screens/program_values.h"

#include <optional>

frmVertical2::frmVertical2(QWidget* parent) : CalcScreen(parent), ui(std::make_unique<Ui::frmVertical2>())
{
    ui->setupUi(this);
    // The inputs are read when computing, never rewritten. Enter in the target
    // height goes on to 終了; leaving the field computes and sends the focus
    // on to 次へ, so that a second Enter prepares the next point.
    setBehaviour(
        {
            {ui->txtTD0, ui->txtH0, Leave::Nothing},
            {ui->txtH0, ui->txtI, Leave::Nothing},
            {ui->txtI, ui->txtV, Leave::Nothing},
            {ui->txtV, ui->txtD, Leave::Nothing},
            {ui->txtD, ui->txtF, Leave::Nothing},
            {ui->txtF, ui->cmdEND, [this] { txtF_LostFocus(); }},
            {ui->cmdNEXT, {}, [this] { cmdNEXT_LostFocus(); }},
        },
        {ui->txtS, ui->txtdH, ui->txtZ, ui->txtTD2, ui->txtH2});
    onChosen(ui->Option1, this, &frmVertical2::Option1_Click);
    onChosen(ui->Option2, this, &frmVertical2::Option2_Click);
    connect(ui->cmdKititenClear, &QPushButton::clicked, this, &frmVertical2::cmdKititenClear_Click);
    connect(ui->cmdClear, &QPushButton::clicked, this, &frmVertical2::cmdClear_Click);
    connect(ui->cmdNEXT, &QPushButton::clicked, this, &frmVertical2::cmdNEXT_Click);
    connect(ui->cmdEND, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: 3 decimals, radial, every field empty (Option1_Click).
    programValues().KeisanKeta = 3;
    ui->Option1->setChecked(true);
    setFirstField(ui->txtTD0);
}

frmVertical2::~frmVertical2() = default;

void frmVertical2::Option1_Click() { DataClear(); }

void frmVertical2::Option2_Click()
{
    DataClear();
    ui->txtTD0->setFocus();
}

void frmVertical2::txtF_LostFocus() { Keisan(); }

void frmVertical2::cmdKititenClear_Click()
{
    ui->txtTD0->clear();
    ui->txtH0->clear();
    ui->txtI->clear();
}

void frmVertical2::cmdClear_Click()
{
    ui->txtV->clear();
    ui->txtD->clear();
    ui->txtF->clear();
}

void frmVertical2::cmdNEXT_Click() { (continuous() ? ui->txtI : ui->txtV)->setFocus(); }

void frmVertical2::cmdNEXT_LostFocus()
{
    // Only a point on screen becomes the next known point: before the first
    // computation, or after a failed one, the typed known point stays.
    const std::optional<TrigHeight> leg = leg_.take();
    if (continuous() && leg) {
        // All the digits of the point: cut to the thirteen columns of its
        // number text, a long chainage would carry on as another number.
        const ResultFormat carried = ResultFormat::plainNumber(3);
        writeResult(ui->txtTD0, leg->TD2, carried);
        writeResult(ui->txtH0, leg->H2, carried);
        ui->txtI->clear();
    }
    cmdClear_Click();
    KekkaClear();
}

// Emptying the results (also by DataClear) lets go of the point they showed.
void frmVertical2::KekkaClear()
{
    CalcScreen::KekkaClear();
    leg_.drop();
}

void frmVertical2::Keisan()
{
    leg_.drop();
    compute(
        [this] {
            TrigHeight p;
            trigonometricHeight(fieldValue(ui->txtTD0), fieldValue(ui->txtH0), fieldValue(ui->txtI),
                                fieldDegrees(ui->txtV), fieldValue(ui->txtD), fieldValue(ui->txtF), p);
            const ResultFormat metres = ResultFormat::metres(13, 3).trimmed();
            writeResult(ui->txtS, p.S, metres);
            writeResult(ui->txtdH, p.dH, metres);
            writeResult(ui->txtZ, p.Z, metres);
            writeResult(ui->txtTD2, p.TD2, metres);
            writeResult(ui->txtH2, p.H2, metres);
            leg_.hold(p);
            ui->cmdNEXT->setFocus();
        },
        {.resetErrFlag = true});
}

bool frmVertical2::continuous() const { return ui->Option2->isChecked(); }
