#include "heights/screens/frmKoutei_Hosei.h"
#include "ui_frmKoutei_Hosei.h"

#include "core/screens/program_values.h"

namespace {

// Heights and the distance are rewritten with 3 decimals, angles in the d.mmss
// notation with 4. A value too long for the ten columns of the form's number
// text keeps all its digits: cutting them would change the value typed.
void rewriteWithDecimals(QLineEdit* field, int16_t decimals)
{
    field->setText(qstr(ResultFormat::plainNumber(decimals)(fieldValue(field))));
}

} // namespace

frmKoutei_Hosei::frmKoutei_Hosei(QWidget* parent) : CalcScreen(parent), ui(std::make_unique<Ui::frmKoutei_Hosei>())
{
    ui->setupUi(this);
    const auto threeDecimals = [](QLineEdit* field) { return [field] { rewriteWithDecimals(field, 3); }; };
    setBehaviour(
        {
            {ui->txt_g, ui->txt_m, threeDecimals(ui->txt_g)},
            {ui->txt_m, ui->txt_D, threeDecimals(ui->txt_m)},
            {ui->txt_D, ui->txt_i1, threeDecimals(ui->txt_D)},
            {ui->txt_i1, ui->txt_f2, threeDecimals(ui->txt_i1), Select::All, [this] { txt_i1_GotFocus(); }},
            {ui->txt_f2, ui->txt_V1, threeDecimals(ui->txt_f2)},
            // Side 1 is computed by Enter only: leaving the angle does nothing.
            {ui->txt_V1, [this] { txt_V1_KeyPress(); }, Leave::Nothing},
            {ui->txt_i2, ui->txt_f1, threeDecimals(ui->txt_i2), Select::All, [this] { txt_i2_GotFocus(); }},
            {ui->txt_f1, ui->txt_V2, threeDecimals(ui->txt_f1)},
            {ui->txt_V2, ui->txt_g, [this] { txt_V2_LostFocus(); }},
        },
        {ui->txt_x1, ui->txt_V12, ui->txt_dh1, ui->txt_x2, ui->txt_V22, ui->txt_dh2});
    connect(ui->cmdDataClear, &QPushButton::clicked, this, &frmKoutei_Hosei::cmdDataClear_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: every input and result empty.
    setFirstField(ui->txt_g);
}

frmKoutei_Hosei::~frmKoutei_Hosei() = default;

void frmKoutei_Hosei::txt_i1_GotFocus() { clearResults(side1()); }

void frmKoutei_Hosei::txt_i2_GotFocus() { clearResults(side2()); }

void frmKoutei_Hosei::txt_V1_KeyPress()
{
    rewriteWithDecimals(ui->txt_V1, 4);
    // Each computation starts unflagged, so that an earlier failure does not
    // send a success back to the first field.
    programValues().ErrFlag = 0;
    compute([this] { Keisan(side1()); });
    (programValues().ErrFlag != 0 ? ui->txt_g : ui->txt_i2)->setFocus();
}

void frmKoutei_Hosei::txt_V2_LostFocus()
{
    rewriteWithDecimals(ui->txt_V2, 4);
    compute([this] { Keisan(side2()); }, {.resetErrFlag = true});
    ui->txt_g->setFocus();
}

void frmKoutei_Hosei::cmdDataClear_Click()
{
    DataClear();
    ui->txt_g->setFocus();
}

frmKoutei_Hosei::Side frmKoutei_Hosei::side1() const
{
    return {ui->txt_i1, ui->txt_f2, ui->txt_V1, ui->txt_x1, ui->txt_V12, ui->txt_dh1, KouteiHosei1};
}

frmKoutei_Hosei::Side frmKoutei_Hosei::side2() const
{
    return {ui->txt_i2, ui->txt_f1, ui->txt_V2, ui->txt_x2, ui->txt_V22, ui->txt_dh2, KouteiHosei2};
}

void frmKoutei_Hosei::clearResults(const Side& side)
{
    side.x->clear();
    side.Vc->clear();
    side.dh->clear();
}

// g, m and D are read afresh for each side.
void frmKoutei_Hosei::Keisan(const Side& side)
{
    KouteiSide result;
    side.correct(fieldValue(ui->txt_g), fieldValue(ui->txt_m), fieldValue(ui->txt_D), fieldValue(side.i),
                 fieldValue(side.f), fieldDegrees(side.V), result);
    writeResult(side.x, result.x, ResultFormat::angleWholeSigned());
    writeResult(side.Vc, result.V, ResultFormat::angleWholeSigned());
    writeResult(side.dh, result.dh, ResultFormat::metres(10, 3, "  "));
}
