/*
 * Runs the triangle screen. A kind button relabels the three inputs and the three results and sets
 * the diagram's kind. Leaving the third field solves the triangle through solveTriangle and fills
 * the four one-line result lists. kind_ is the state the steps share: chooseKind sets it, and
 * Keisan reads it to decide which fields are metres or d.mmss angles and which results show as
 * angles or as sides. Leaving the first field only clears stale results.
 */
#include "cogo/screens/frmSankaku.h"
#include "ui_frmSankaku.h"

#include "cogo/triangle_solution.h"
#include "core/screens/message_boxes.h"
#include "core/screens/option_click.h"

namespace {

// The labels of the inputs and the results, by kind.
struct KindLabels {
    const char* inputs[3];
    const char* results[3];
};
// The table is indexed by kind minus one. Kind 2 swaps b and B between inputs and results, and
// kind 3 also swaps C and c.
constexpr KindLabels kLabels[] = {
    {{"a =", "b =", "c ="}, {"A =", "B =", "C ="}},
    {{"a =", "B =", "c ="}, {"A =", "b =", "C ="}},
    {{"a =", "B =", "C ="}, {"A =", "b =", "c ="}},
};

// A result list shows one line.
void showLine(QListWidget* list, const std::string& text)
{
    list->clear();
    list->addItem(qstr(text));
}

} // namespace

frmSankaku::frmSankaku(QWidget* parent) : CalcScreen(parent), ui(std::make_unique<Ui::frmSankaku>())
{
    ui->setupUi(this);
    setBehaviour(
        {
            {ui->Text1, ui->Text2, [this] { Text1_LostFocus(); }},
            {ui->Text2, ui->Text3},
            {ui->Text3, ui->Text1, [this] { Text3_LostFocus(); }},
        },
        {ui->List1, ui->List2, ui->List3, ui->List4});
    onChosen(ui->Option1, this, &frmSankaku::Option1_Click);
    onChosen(ui->Option2, this, &frmSankaku::Option2_Click);
    onChosen(ui->Option3, this, &frmSankaku::Option3_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: the three sides.
    ui->Option1->setChecked(true);
    setFirstField(ui->Text1);
}

frmSankaku::~frmSankaku() = default;

void frmSankaku::Option1_Click() { chooseKind(1); }

void frmSankaku::Option2_Click() { chooseKind(2); }

void frmSankaku::Option3_Click() { chooseKind(3); }

void frmSankaku::chooseKind(int16_t kind)
{
    DataClear();
    kind_ = kind;
    // The kind must be 1 to 3, since it indexes this table directly, and the three buttons pass
    // only those values.
    const KindLabels& labels = kLabels[kind - 1];
    QLabel* const inputs[] = {ui->Lbl_1, ui->Lbl_2, ui->Lbl_3};
    QLabel* const results[] = {ui->Lbl_4, ui->Lbl_5, ui->Lbl_6};
    for (int i = 0; i < 3; ++i) {
        inputs[i]->setText(labels.inputs[i]);
        results[i]->setText(labels.results[i]);
    }
    // The angle frame is hidden for kind 1, because all its inputs are sides.
    ui->fraKakudo->setVisible(kind != 1);
    ui->picSankaku->setKind(kind);
    ui->Text1->setFocus();
}

void frmSankaku::Text1_LostFocus()
{
    rewriteAsNumber(ui->Text1);
    KekkaClear();
}

void frmSankaku::Text3_LostFocus()
{
    rewriteAsNumber(ui->Text3);
    Keisan();
}

void frmSankaku::Keisan()
{
    KekkaClear();
    compute(
        [this] {
            // Sides in metres; the angles of kinds 2 and 3 in d.mmss.
            const double v1 = fieldValue(ui->Text1);
            // In kind 1, Text2 is side b; in kinds 2 and 3, it is angle B. Text3 is an angle, C,
            // only in kind 3.
            const double v2 = kind_ == 1 ? fieldValue(ui->Text2) : fieldDegrees(ui->Text2);
            const double v3 = kind_ == 3 ? fieldDegrees(ui->Text3) : fieldValue(ui->Text3);
            TriangleParts t;
            // When no triangle exists, only the message is shown, and the lists stay empty from
            // KekkaClear above.
            if (!solveTriangle(kind_, v1, v2, v3, t)) {
                showMessage(this, QMessageBox::Critical, "入力データ", "三角形が存在しません。");
                return;
            }
            const ResultFormat angle = ResultFormat::angleSeconds(3, 4);
            const ResultFormat side = ResultFormat::metres(16, 6, " m");
            showLine(ui->List1, angle(t.A));
            // The result lists follow kLabels.results: kind 1 shows A, B, C; kind 2 shows A, b, C;
            // kind 3 shows A, b, c.
            showLine(ui->List2, kind_ == 1 ? angle(t.B) : side(t.b));
            showLine(ui->List3, kind_ == 3 ? side(t.c) : angle(t.C));
            showLine(ui->List4, ResultFormat::metres(15, 6, " ㎡")(t.area));
        },
        {.clearResults = true});
}
