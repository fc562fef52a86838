/*
 * Screen that intersects two circles, each given by a centre and a radius. Leaving txtX1 clears
 * the old results. Leaving the last radius runs Keisan, which passes all six values to
 * circleCircle and lets showMeeting fill both result points or report that the circles do not
 * meet. The 3/6 decimals switch writes into the shared programValues, so the choice carries over
 * to the other screens that read it.
 */
#include "cogo/screens/frmEn_En.h"
#include "ui_frmEn_En.h"

#include "cogo/circle_geometry.h"
#include "core/screens/option_click.h"
#include "core/screens/program_values.h"

frmEn_En::frmEn_En(QWidget* parent) : IntersectionScreen(parent), ui(std::make_unique<Ui::frmEn_En>())
{
    ui->setupUi(this);
    setBehaviour(
        {
            {ui->txtX1, ui->txtY1, [this] { txtX1_LostFocus(); }},
            {ui->txtY1, ui->txtR1},
            {ui->txtR1, ui->txtX2},
            {ui->txtX2, ui->txtY2},
            {ui->txtY2, ui->txtR2},
            {ui->txtR2, [this] { return ui->Check1->isChecked() ? ui->txtX2 : ui->txtX1; },
             [this] { txtR2_LostFocus(); }},
        },
        {ui->txtPX1, ui->txtPY1, ui->txtPX2, ui->txtPY2});
    onChosen(ui->Option3, this, &frmEn_En::Option3_Click);
    onChosen(ui->Option6, this, &frmEn_En::Option6_Click);
    connect(ui->Check1, &QCheckBox::toggled, this, &frmEn_En::Check1_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: the decimals in force, "Data1 固定" off.
    (programValues().KeisanKeta == 3 ? ui->Option3 : ui->Option6)->setChecked(true);
    setFirstField(ui->txtX1);
}

frmEn_En::~frmEn_En() = default;

// KeisanKeta is program-wide: this screen reads it at load to pick its option, and other screens
// read it too.
void frmEn_En::Option3_Click() { programValues().KeisanKeta = 3; }

void frmEn_En::Option6_Click()
{
    programValues().KeisanKeta = 6;
    ui->txtX1->setFocus();
}

void frmEn_En::Check1_Click() { ui->txtX1->setFocus(); }

void frmEn_En::txtX1_LostFocus()
{
    rewriteAsNumber(ui->txtX1);
    KekkaClear();
}

void frmEn_En::txtR2_LostFocus()
{
    rewriteAsNumber(ui->txtR2);
    Keisan();
}

void frmEn_En::Keisan()
{
    computeOrNoIntersection([this] {
        PlanePoint P1, P2;
        bool meet = false;
        // circleCircle returns the two crossings in P1 and P2 and sets meet to false when the
        // circles have no common point.
        circleCircle(fieldValue(ui->txtX1), fieldValue(ui->txtY1), fieldValue(ui->txtR1), fieldValue(ui->txtX2),
                     fieldValue(ui->txtY2), fieldValue(ui->txtR2), P1, P2, meet);
        // Each entry pairs two output fields with the coordinates that go into them; meet decides
        // whether these coordinates or a no-meeting result is shown.
        showMeeting({{ui->txtPX1, ui->txtPY1, P1.X, P1.Y}, {ui->txtPX2, ui->txtPY2, P2.X, P2.Y}}, meet);
    });
}
