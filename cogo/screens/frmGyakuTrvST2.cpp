/*
 * Screen for the inverse from a base point to a sight point, giving the distance S and the
 * direction angle T. startMode records the mode, sets which buttons show and empties the fields.
 * mode_ then decides where Enter leads after txtY2 and whether leaving txtX1 clears the results.
 * Leaving txtY2 runs Keisan. In continuous mode cmdNEXT turns the sight point into the next base
 * point; cmdKitenHenkou empties everything so that a new base point can be typed.
 */
#include "cogo/screens/frmGyakuTrvST2.h"
#include "ui_frmGyakuTrvST2.h"

#include "core/point_inverse.h"
#include "core/screens/option_click.h"
#include "core/screens/program_values.h"

frmGyakuTrvST2::frmGyakuTrvST2(QWidget* parent) : CalcScreen(parent), ui(std::make_unique<Ui::frmGyakuTrvST2>())
{
    ui->setupUi(this);
    setBehaviour(
        {
            {ui->txtX1, ui->txtY1, [this] { txtX1_LostFocus(); }},
            {ui->txtY1, ui->txtX2, Leave::Nothing},
            {ui->txtX2, ui->txtY2, [this] { txtX2_LostFocus(); }},
            {ui->txtY2, [this] { return txtY2_Enter(); }, [this] { txtY2_LostFocus(); }},
        },
        {ui->txtPS, ui->txtPT});
    onChosen(ui->Option1, this, &frmGyakuTrvST2::Option1_Click);
    onChosen(ui->Option2, this, &frmGyakuTrvST2::Option2_Click);
    onChosen(ui->Option3, this, &frmGyakuTrvST2::Option3_Click);
    onChosen(ui->Opt3, this, &frmGyakuTrvST2::Opt3_Click);
    onChosen(ui->Opt6, this, &frmGyakuTrvST2::Opt6_Click);
    connect(ui->cmdNEXT, &QPushButton::clicked, this, &frmGyakuTrvST2::cmdNEXT_Click);
    connect(ui->cmdKitenHenkou, &QPushButton::clicked, this, &frmGyakuTrvST2::cmdKitenHenkou_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: 3 decimals, single mode.
    ui->Opt3->setChecked(true);
    ui->Option1->setChecked(true);
    setFirstField(ui->txtX1);
}

frmGyakuTrvST2::~frmGyakuTrvST2() = default;

void frmGyakuTrvST2::Option1_Click() { startMode(Mode::Single); }

void frmGyakuTrvST2::Option2_Click()
{
    startMode(Mode::Radial);
    ui->txtX1->setFocus();
}

void frmGyakuTrvST2::Option3_Click()
{
    startMode(Mode::Continuous);
    ui->txtX1->setFocus();
}

void frmGyakuTrvST2::Opt3_Click() { programValues().KeisanKeta = 3; }

void frmGyakuTrvST2::Opt6_Click()
{
    programValues().KeisanKeta = 6;
    ui->txtX1->setFocus();
}

QWidget* frmGyakuTrvST2::txtY2_Enter() const
{
    switch (mode_) {
    case Mode::Radial:
        // Radial keeps the base point, so the next sight point is typed straight into X2.
        return ui->txtX2;
    case Mode::Continuous:
        // Continuous goes to 次へ, which moves the sight point up into the base row.
        return ui->cmdNEXT;
    case Mode::Single:
        break;
    }
    return ui->txtX1;
}

void frmGyakuTrvST2::txtX1_LostFocus()
{
    // In radial and continuous modes the base point is passed over again on purpose, so leaving it
    // must not wipe results that are still valid.
    if (mode_ == Mode::Single)
        KekkaClear();
}

// A new sight point always makes the shown result stale.
void frmGyakuTrvST2::txtX2_LostFocus() { KekkaClear(); }

void frmGyakuTrvST2::txtY2_LostFocus()
{
    Keisan();
    // 起点変更 appears only after the first result in the multi-point modes; startMode hides it again.
    if (mode_ != Mode::Single)
        ui->cmdKitenHenkou->show();
}

void frmGyakuTrvST2::cmdNEXT_Click()
{
    // The sight point becomes the base point as it was typed.
    ui->txtX1->setText(ui->txtX2->text());
    // The text is copied as typed, not as a formatted value, so the new base point keeps exactly
    // the figures the user typed.
    ui->txtY1->setText(ui->txtY2->text());
    ui->txtX2->clear();
    ui->txtY2->clear();
    KekkaClear();
    ui->txtX2->setFocus();
}

void frmGyakuTrvST2::cmdKitenHenkou_Click()
{
    DataClear();
    ui->txtX1->setFocus();
}

void frmGyakuTrvST2::startMode(Mode mode)
{
    mode_ = mode;
    // Every mode change hides 起点変更 until a calculation shows it again.
    ui->cmdKitenHenkou->hide();
    ui->cmdNEXT->setVisible(mode == Mode::Continuous);
    DataClear();
}

void frmGyakuTrvST2::Keisan()
{
    // shown is the result of compute. Focus moves to 次へ only after a successful calculation in
    // continuous mode.
    const bool shown = compute(
        [this] {
            double T = 0.0, S = 0.0;
            pointInverse(fieldValue(ui->txtX1), fieldValue(ui->txtY1), fieldValue(ui->txtX2), fieldValue(ui->txtY2), T, S);
            const bool six = programValues().KeisanKeta == 6;
            // With 6 decimals the distance is 17 wide, otherwise 13 wide with 3 decimals. The
            // angle columns follow the same 6/3 choice.
            writeResult(ui->txtPS, S, six ? ResultFormat::metres(17, 6) : ResultFormat::metres(13, 3));
            writeResult(ui->txtPT, T, ResultFormat::directionColumns(six ? 6 : 3));
        },
        {.resetErrFlag = true, .clearResults = true});
    if (shown && mode_ == Mode::Continuous)
        ui->cmdNEXT->setFocus();
}
