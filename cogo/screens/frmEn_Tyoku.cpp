/*
 * Screen for the points where a line cuts a circle. The circle comes first (txtX1, txtY1, txtR),
 * then the line. Option1 gives the line as two points; Option2 gives it as a point and a direction
 * angle, typed into txtX3 while txtY3 is hidden. The last field of the line is txtY3 or txtX3,
 * depending on the option, and leaving it runs Keisan, which calls the matching circle-line
 * routine and shows both crossings or a no-meeting result. nextLine sends the cursor back for the
 * next line.
 */
#include "cogo/screens/frmEn_Tyoku.h"
#include "ui_frmEn_Tyoku.h"

#include "cogo/circle_geometry.h"
#include "core/screens/option_click.h"
#include "core/screens/program_values.h"

frmEn_Tyoku::frmEn_Tyoku(QWidget* parent) : IntersectionScreen(parent), ui(std::make_unique<Ui::frmEn_Tyoku>())
{
    ui->setupUi(this);
    setBehaviour(
        {
            {ui->txtX1, ui->txtY1, [this] { txtX1_LostFocus(); }},
            {ui->txtY1, ui->txtR},
            {ui->txtR, ui->txtX2},
            {ui->txtX2, ui->txtY2},
            {ui->txtY2, ui->txtX3},
            {ui->txtX3, [this] { return txtX3_Enter(); }, [this] { txtX3_LostFocus(); }},
            {ui->txtY3, [this] { return nextLine(); }, [this] { txtY3_LostFocus(); }},
        },
        {ui->txtPX1, ui->txtPY1, ui->txtPX2, ui->txtPY2});
    onChosen(ui->Option1, this, &frmEn_Tyoku::Option1_Click);
    onChosen(ui->Option2, this, &frmEn_Tyoku::Option2_Click);
    onChosen(ui->Option3, this, &frmEn_Tyoku::Option3_Click);
    onChosen(ui->Option6, this, &frmEn_Tyoku::Option6_Click);
    connect(ui->Check1, &QCheckBox::toggled, this, &frmEn_Tyoku::Check1_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: the decimals in force, a line by two points, "Data1 固定" off.
    (programValues().KeisanKeta == 3 ? ui->Option3 : ui->Option6)->setChecked(true);
    ui->Option1->setChecked(true);
    // The angle note belongs to direction mode, so it starts hidden to match Option1.
    ui->lblKaku->hide();
    setFirstField(ui->txtX1);
}

frmEn_Tyoku::~frmEn_Tyoku() = default;

void frmEn_Tyoku::Option1_Click()
{
    ui->lblHoukou->setText("２点目");
    ui->txtY3->show();
    ui->lblKaku->hide();
    // The diagram is switched with the mode so that it shows the matching kind of line.
    ui->Youzu->setLineByDirection(false);
}

void frmEn_Tyoku::Option2_Click()
{
    ui->lblHoukou->setText("方向角");
    // In direction mode the second point has no Y: txtX3 takes the direction angle, and the angle
    // note shows beside it.
    ui->txtY3->hide();
    ui->lblKaku->show();
    ui->Youzu->setLineByDirection(true);
    ui->txtX1->setFocus();
}

void frmEn_Tyoku::Option3_Click() { programValues().KeisanKeta = 3; }

void frmEn_Tyoku::Option6_Click()
{
    programValues().KeisanKeta = 6;
    ui->txtX1->setFocus();
}

void frmEn_Tyoku::Check1_Click() { ui->txtX1->setFocus(); }

// Example: in direction mode Enter goes X2, Y2, X3 (angle), then nextLine. In point mode it goes
// X2, Y2, X3, Y3, and only then nextLine.
QWidget* frmEn_Tyoku::txtX3_Enter() const { return byDirection() ? nextLine() : ui->txtY3; }

void frmEn_Tyoku::txtX1_LostFocus()
{
    rewriteAsNumber(ui->txtX1);
    KekkaClear();
}

void frmEn_Tyoku::txtX3_LostFocus()
{
    rewriteAsNumber(ui->txtX3);
    // In point mode leaving X3 does not calculate, because Y3 has not been typed yet.
    if (byDirection())
        Keisan();
}

void frmEn_Tyoku::txtY3_LostFocus()
{
    rewriteAsNumber(ui->txtY3);
    Keisan();
}

bool frmEn_Tyoku::byDirection() const { return ui->Option2->isChecked(); }

QWidget* frmEn_Tyoku::nextLine() const { return ui->Check1->isChecked() ? ui->txtX2 : ui->txtX1; }

void frmEn_Tyoku::Keisan()
{
    computeOrNoIntersection([this] {
        PlanePoint P1, P2;
        bool meet = false;
        // The mode decides how txtX3 is read: as degrees for a direction angle, or as a plain
        // coordinate when a second point is given.
        if (byDirection())
            circleLineByDirection(fieldValue(ui->txtX1), fieldValue(ui->txtY1), fieldValue(ui->txtR),
                                  fieldValue(ui->txtX2), fieldValue(ui->txtY2), fieldDegrees(ui->txtX3), P1, P2, meet);
        else
            circleLineByPoints(fieldValue(ui->txtX1), fieldValue(ui->txtY1), fieldValue(ui->txtR), fieldValue(ui->txtX2),
                               fieldValue(ui->txtY2), fieldValue(ui->txtX3), fieldValue(ui->txtY3), P1, P2, meet);
        showMeeting({{ui->txtPX1, ui->txtPY1, P1.X, P1.Y}, {ui->txtPX2, ui->txtPY2, P2.X, P2.Y}}, meet);
    });
}
