/*
 * Screen for the tangents from a point to a circle. The circle is typed first (centre and radius),
 * then the outside point. Leaving txtX1 clears the results. Leaving txtY2 runs Keisan, which calls
 * tangentsFromPoint for both contact points, both direction angles and the tangent length. The
 * angles and the length are written only when showMeeting accepts the two points. KeisanKeta,
 * shared with other screens, sets the decimals of every result.
 */
#include "cogo/screens/frmEn_Sessen.h"
#include "ui_frmEn_Sessen.h"

#include "cogo/circle_geometry.h"
#include "core/screens/option_click.h"
#include "core/screens/program_values.h"

frmEn_Sessen::frmEn_Sessen(QWidget* parent) : IntersectionScreen(parent), ui(std::make_unique<Ui::frmEn_Sessen>())
{
    ui->setupUi(this);
    setBehaviour(
        {
            {ui->txtX1, ui->txtY1, [this] { txtX1_LostFocus(); }},
            {ui->txtY1, ui->txtR},
            {ui->txtR, ui->txtX2},
            {ui->txtX2, ui->txtY2},
            {ui->txtY2, [this] { return ui->Check1->isChecked() ? ui->txtX2 : ui->txtX1; },
             [this] { txtY2_LostFocus(); }},
        },
        {ui->txtPX1, ui->txtPY1, ui->txtPX2, ui->txtPY2, ui->txtPT1, ui->txtPT2, ui->txtPS});
    onChosen(ui->Option3, this, &frmEn_Sessen::Option3_Click);
    onChosen(ui->Option6, this, &frmEn_Sessen::Option6_Click);
    connect(ui->Check1, &QCheckBox::toggled, this, &frmEn_Sessen::Check1_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: the decimals in force, "Data1 固定" off.
    (programValues().KeisanKeta == 3 ? ui->Option3 : ui->Option6)->setChecked(true);
    setFirstField(ui->txtX1);
}

frmEn_Sessen::~frmEn_Sessen() = default;

void frmEn_Sessen::Option3_Click() { programValues().KeisanKeta = 3; }

void frmEn_Sessen::Option6_Click()
{
    programValues().KeisanKeta = 6;
    ui->txtX1->setFocus();
}

void frmEn_Sessen::Check1_Click() { ui->txtX1->setFocus(); }

void frmEn_Sessen::txtX1_LostFocus()
{
    rewriteAsNumber(ui->txtX1);
    KekkaClear();
}

void frmEn_Sessen::txtY2_LostFocus()
{
    rewriteAsNumber(ui->txtY2);
    Keisan();
}

void frmEn_Sessen::Keisan()
{
    computeOrNoIntersection([this] {
        PlanePoint P1, P2;
        double T1 = 0.0, T2 = 0.0, S = 0.0;
        bool meet = false;
        // meet comes back false when no tangent exists.
        tangentsFromPoint(fieldValue(ui->txtX1), fieldValue(ui->txtY1), fieldValue(ui->txtR), fieldValue(ui->txtX2),
                          fieldValue(ui->txtY2), P1, P2, T1, T2, S, meet);
        // When showMeeting returns false there are no tangents, so the angle and length fields are
        // left as they are and nothing more is written.
        if (!showMeeting({{ui->txtPX1, ui->txtPY1, P1.X, P1.Y}, {ui->txtPX2, ui->txtPY2, P2.X, P2.Y}}, meet))
            return;
        // d is 3 or 6 and gives the decimals of both direction angles and of the length.
        const int16_t d = programValues().KeisanKeta;
        writeResult(ui->txtPT1, T1, ResultFormat::directionNumbers(d));
        writeResult(ui->txtPT2, T2, ResultFormat::directionNumbers(d));
        // The length is written in a 16-wide metre format; the space argument is passed to
        // ResultFormat::metres together with the width and the decimals.
        writeResult(ui->txtPS, S, ResultFormat::metres(16, d, " "));
    });
}
