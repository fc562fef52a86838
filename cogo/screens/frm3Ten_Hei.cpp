/*
 * Screen for the corner of the parallels to a two-leg polyline, computed by sub_3Ten_Hei from the
 * eight fields. Leaving W2 computes. With Check1 (continuous mode), W2's key handler also
 * computes, and the focus goes to 次へ, whose shift prepares the next corner. showMeeting receives
 * the corner and the meet flag, and the focus moves on only when it returns true.
 */
#include "cogo/screens/frm3Ten_Hei.h"
#include "ui_frm3Ten_Hei.h"

#include "cogo/sub_3Ten_Hei.h"
#include "core/screens/option_click.h"
#include "core/screens/program_values.h"

frm3Ten_Hei::frm3Ten_Hei(QWidget* parent)
    : IntersectionScreen(parent), ui(std::make_unique<Ui::frm3Ten_Hei>())
{
    ui->setupUi(this);
    setBehaviour(
        {
            {ui->txtX1, ui->txtY1},
            {ui->txtY1, ui->txtW1},
            {ui->txtW1, ui->txtX2},
            {ui->txtX2, ui->txtY2},
            {ui->txtY2, ui->txtX3},
            {ui->txtX3, ui->txtY3},
            {ui->txtY3, ui->txtW2},
            {ui->txtW2, [this] { txtW2_KeyPress(); }, [this] { txtW2_LostFocus(); }},
        },
        {ui->txtPX, ui->txtPY});
    onChosen(ui->Option3, this, &frm3Ten_Hei::Option3_Click);
    onChosen(ui->Option6, this, &frm3Ten_Hei::Option6_Click);
    connect(ui->Check1, &QCheckBox::toggled, this, &frm3Ten_Hei::Check1_Click);
    connect(ui->cmdDataClear, &QPushButton::clicked, this, &frm3Ten_Hei::cmdDataClear_Click);
    connect(ui->cmdNEXT, &QPushButton::clicked, this, &frm3Ten_Hei::cmdNEXT_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: the decimals in force, one corner at a time.
    (programValues().KeisanKeta == 3 ? ui->Option3 : ui->Option6)->setChecked(true);
    // 次へ stays hidden until Check1 turns continuous mode on.
    ui->cmdNEXT->hide();
    setFirstField(ui->txtX1);
}

frm3Ten_Hei::~frm3Ten_Hei() = default;

void frm3Ten_Hei::Option3_Click() { programValues().KeisanKeta = 3; }

void frm3Ten_Hei::Option6_Click() { programValues().KeisanKeta = 6; }

void frm3Ten_Hei::Check1_Click()
{
    ui->cmdNEXT->setVisible(ui->Check1->isChecked());
    ui->txtX1->setFocus();
}

// Continuous mode computes at once and goes on to 次へ; otherwise the focus
// goes back to the first point and leaving W2 computes.
void frm3Ten_Hei::txtW2_KeyPress()
{
    if (ui->Check1->isChecked()) {
        // The key computes at once here, so the text is first rewritten as a number, just as
        // leaving the field would do.
        rewriteAsNumber(ui->txtW2);
        Keisan();
    } else {
        ui->txtX1->setFocus();
    }
}

void frm3Ten_Hei::txtW2_LostFocus()
{
    rewriteAsNumber(ui->txtW2);
    Keisan();
}

void frm3Ten_Hei::cmdDataClear_Click()
{
    DataClear();
    ui->txtX1->setFocus();
}

void frm3Ten_Hei::cmdNEXT_Click()
{
    // The polyline moves one point on, with the texts as they stand.
    ui->txtX1->setText(ui->txtX2->text());
    ui->txtY1->setText(ui->txtY2->text());
    ui->txtW1->setText(ui->txtW2->text());
    ui->txtX2->setText(ui->txtX3->text());
    ui->txtY2->setText(ui->txtY3->text());
    ui->txtX3->clear();
    ui->txtY3->clear();
    ui->txtW2->clear();
    // The shown corner belonged to the previous three points, so it is cleared.
    KekkaClear();
    ui->txtX3->setFocus();
}

void frm3Ten_Hei::Keisan()
{
    compute([this] {
        double X = 0.0, Y = 0.0;
        bool meet = false;
        sub_3Ten_Hei(fieldValue(ui->txtX1), fieldValue(ui->txtY1), fieldValue(ui->txtW1), fieldValue(ui->txtX2),
                     fieldValue(ui->txtY2), fieldValue(ui->txtX3), fieldValue(ui->txtY3), fieldValue(ui->txtW2), X, Y,
                     meet);
        if (showMeeting(ui->txtPX, ui->txtPY, X, Y, meet))
            (ui->Check1->isChecked() ? static_cast<QWidget*>(ui->cmdNEXT) : ui->txtX1)->setFocus();
    });
}
