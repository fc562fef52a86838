/*
 * Drives the planned-height screen, where the status label shows the prompt of the field that has
 * the focus. Leaving a grade, the intersection data or the curve length rewrites it as a number.
 * Leaving the curve length computes the radius once both grades and the length are typed. Enter in
 * the chainage checks the IP data in field order and then computes the point, showing the curve
 * rows only when the point lies on the curve and moving the planned height between grid rows 1 and
 * 2 to match. Clear empties the inputs and hides the radius and curve results, and runs once at
 * construction.
 */
#include "heights/screens/frmRD_JyudanPlan.h"
#include "ui_frmRD_JyudanPlan.h"

#include "core/field_number.h"
#include "core/screens/message_boxes.h"
#include "core/screens/sub_TextSentaku.h"
#include "heights/bas_RD_JyudanPlan.h"

#include <cmath>
#include <initializer_list>

namespace {

const char* const kPrompt_i1 = "起点側 計画勾配（ｉ１）を入力してください。";
const char* const kPromptTD0 = "交点の追加距離を入力してください。";
const char* const kPromptFH0 = "交点の計画高を入力してください。";
const char* const kPrompt_i2 = "終点側 計画勾配（ｉ２）を入力してください。";
const char* const kPromptVCL = "縦断曲線長（ＶＣＬ）を入力してください。";
const char* const kPromptTD = "求点の追加距離を入力してください。";
const char* const kPromptDone = "求点の計画高が求まりました。\n続いて、求点の追加距離を入力してください。";

// A field holding only spaces counts as blank.
bool isBlank(const QLineEdit* field) { return field->text().trimmed().isEmpty(); }

void setShown(std::initializer_list<QWidget*> controls, bool shown)
{
    for (QWidget* control : controls)
        control->setVisible(shown);
}

} // namespace

frmRD_JyudanPlan::frmRD_JyudanPlan(QWidget* parent)
    : CalcScreen(parent), ui(std::make_unique<Ui::frmRD_JyudanPlan>())
{
    ui->setupUi(this);
    // prompt(text) makes a focus handler that puts text in the comment label; the texts are the
    // string constants above, which live as long as the program.
    const auto prompt = [this](const char* text) { return [this, text] { ui->lblCment->setText(text); }; };
    // Each entry pairs a field with the one Enter moves on to, then what leaving it does and what
    // taking the focus does; txtVCR, txtSezaru, txtY and txtFH are listed apart from the inputs.
    setBehaviour(
        {
            {ui->txti1, ui->txtTD0, [this] { txtGrade_LostFocus(ui->txti1); }, Select::All, prompt(kPrompt_i1)},
            {ui->txtTD0, ui->txtFH0, Leave::Rewrite, Select::All, prompt(kPromptTD0)},
            {ui->txtFH0, ui->txti2, Leave::Rewrite, Select::All, prompt(kPromptFH0)},
            {ui->txti2, ui->txtVCL, [this] { txtGrade_LostFocus(ui->txti2); }, Select::All, prompt(kPrompt_i2)},
            {ui->txtVCL, ui->txtTD, [this] { txtVCL_LostFocus(); }, Select::All, prompt(kPromptVCL)},
            // The chainage is rewritten on Enter only, and keeps the cursor
            // where it is put when it takes the focus.
            {ui->txtTD, [this] { txtTD_KeyPress(); }, Leave::Nothing, Select::Keep, prompt(kPromptTD)},
        },
        {ui->txtVCR, ui->txtSezaru, ui->txtY, ui->txtFH});
    connect(ui->cmdClear, &QPushButton::clicked, this, &frmRD_JyudanPlan::cmdClear_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: the grid rows keep their height while a row's fields are
    // hidden, so the frame does not jump when the planned height moves.
    ui->point->setRowMinimumHeight(2, ui->txtFH->sizeHint().height());
    // Clear runs before the first field is set, so the curve rows start hidden and the label shows
    // the first prompt.
    Clear();
    setFirstField(ui->txti1);
}

frmRD_JyudanPlan::~frmRD_JyudanPlan() = default;

// A radius worked out from other grades must not stand beside these.
void frmRD_JyudanPlan::txtGrade_LostFocus(QLineEdit* grade)
{
    rewriteAsNumber(grade);
    ui->txtVCR->clear();
}

void frmRD_JyudanPlan::txtVCL_LostFocus()
{
    rewriteAsNumber(ui->txtVCL);
    // If any of the three is blank, nothing is computed and the radius field is left as it is.
    if (isBlank(ui->txti1) || isBlank(ui->txti2) || isBlank(ui->txtVCL))
        return;
    // Equal grades have no curve: the error dialog, and no radius.
    ui->txtVCR->clear();
    // When JyudanVCR fails inside compute, the write and the setShown after it do not run, so the
    // radius stays empty.
    compute([this] {
        double R = 0.0;
        JyudanVCR(fieldValue(ui->txti1), fieldValue(ui->txti2), fieldValue(ui->txtVCL), R);
        writeResult(ui->txtVCR, fieldNumberText(R));
        // The radius is shown only after a successful computation; Clear hides it again.
        setShown({ui->lblVCR, ui->txtVCR}, true);
    });
}

void frmRD_JyudanPlan::txtTD_KeyPress()
{
    rewriteAsNumber(ui->txtTD);
    // Only the IP data are checked here; on a blank one the message and focus have already been
    // given, so nothing more is done.
    if (!checkIpData())
        return;
    // On failure the prompt is left as it was and the chainage field is not touched.
    if (compute([this] { Keisan(); })) {
        ui->lblCment->setText(kPromptDone);
        sub_TextSentaku(ui->txtTD);
    }
}

void frmRD_JyudanPlan::cmdClear_Click()
{
    Clear();
    ui->txti1->setFocus();
}

void frmRD_JyudanPlan::Clear()
{
    // txtVCR and txtSezaru are hidden below rather than emptied; each is written afresh before it
    // is shown again.
    for (QLineEdit* field : {ui->txtTD0, ui->txtFH0, ui->txti1, ui->txti2, ui->txtVCL, ui->txtTD, ui->txtY, ui->txtFH})
        field->clear();
    setShown({ui->lblVCR, ui->txtVCR, ui->lblSezaru, ui->txtSezaru, ui->lblY, ui->txtY}, false);
    // The planned height goes back to row 1, the off-curve row, matching the hidden curve rows.
    placePlannedHeight(false);
    ui->lblCment->setText(kPrompt_i1);
}

bool frmRD_JyudanPlan::checkIpData()
{
    // The order is the order the screen asks for the fields, so the message names the earliest
    // blank one: with i1 and VCL both blank, the message is kPrompt_i1 and txti1 gets the focus.
    const struct {
        QLineEdit* field;
        const char* prompt;
    } inOrder[] = {{ui->txti1, kPrompt_i1},
                   {ui->txtTD0, kPromptTD0},
                   {ui->txtFH0, kPromptFH0},
                   {ui->txti2, kPrompt_i2},
                   {ui->txtVCL, kPromptVCL}};
    for (const auto& f : inOrder) {
        if (isBlank(f.field)) {
            showMessage(this, QMessageBox::Critical, "データエラー", f.prompt);
            f.field->setFocus();
            return false;
        }
    }
    return true;
}

void frmRD_JyudanPlan::Keisan()
{
    JyudanPoint p;
    JyudanKeisan(fieldValue(ui->txti1), fieldValue(ui->txtTD0), fieldValue(ui->txtFH0), fieldValue(ui->txti2),
                 fieldValue(ui->txtVCL), fieldValue(ui->txtTD), p);
    // One format serves the offset, the ordinate and the planned height.
    const ResultFormat height = ResultFormat::plain(8, 3);
    // The curve rows are shown or hidden together with the move of the planned height, so the
    // visible fields and the row layout always agree.
    setShown({ui->lblSezaru, ui->txtSezaru, ui->lblY, ui->txtY}, p.onCurve);
    placePlannedHeight(p.onCurve);
    if (p.onCurve) {
        writeResult(ui->txtSezaru, p.G, height);
        // Only the size of Y is shown: a p.Y of -0.125 appears as 0.125.
        writeResult(ui->txtY, std::abs(p.Y), height);
    }
    writeResult(ui->txtFH, p.H, height);
}

void frmRD_JyudanPlan::placePlannedHeight(bool onCurve)
{
    const int row = onCurve ? 2 : 1;
    // Both widgets are taken out of the grid first and then put back in the chosen row, columns 0
    // and 1.
    ui->point->removeWidget(ui->lblFH);
    ui->point->removeWidget(ui->txtFH);
    ui->point->addWidget(ui->lblFH, row, 0);
    ui->point->addWidget(ui->txtFH, row, 1);
}
