/*
 * Screen for the composite gradient: theta, the first gradient and the second are typed in that
 * order, and leaving the last field runs the computation, which adds alpha, beta and gamma to
 * three lists. The option buttons choose whether the gradients are read as angles or as plain
 * values, and gamma is shown in the same form.
 */
#include "heights/screens/frmCompSlope.h"
#include "ui_frmCompSlope.h"

#include "core/screens/option_click.h"

frmCompSlope::frmCompSlope(QWidget* parent) : CalcScreen(parent), ui(std::make_unique<Ui::frmCompSlope>())
{
    ui->setupUi(this);
    setBehaviour(
        {
            {ui->Text1, ui->Text2, [this] { Text1_LostFocus(); }},
            {ui->Text2, ui->Text3, [this] { rewriteAsMagnitude(ui->Text2); }},
            {ui->Text3, ui->Text1, [this] { Text3_LostFocus(); }},
        },
        {ui->List1, ui->List2, ui->List3});
    onChosen(ui->Option1, this, &frmCompSlope::Option1_Click);
    onChosen(ui->Option2, this, &frmCompSlope::Option2_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: gradients as angles, every field and list empty.
    ui->Option1->setChecked(true);
    setFirstField(ui->Text1);
}

frmCompSlope::~frmCompSlope() = default;

void frmCompSlope::Option1_Click() { unit_ = GradientUnit::Angle; }

void frmCompSlope::Option2_Click()
{
    unit_ = GradientUnit::Split;
    ui->Text1->setFocus();
}

void frmCompSlope::Text1_LostFocus()
{
    // A new theta makes the shown results stale, so they are cleared as soon as the field is left.
    KekkaClear();
    rewriteAsNumber(ui->Text1);
}

void frmCompSlope::Text3_LostFocus()
{
    rewriteAsMagnitude(ui->Text3);
    Keisan();
}

void frmCompSlope::Keisan()
{
    KekkaClear();
    compute(
        [this] {
            // Theta is always read in degrees; only the two gradients follow the chosen unit,
            // which compositeGradient also receives so it can interpret them.
            const bool angles = unit_ == GradientUnit::Angle;
            const auto gradient = [angles](const QLineEdit* field) {
                return angles ? fieldDegrees(field) : fieldValue(field);
            };
            CompositeGradient r;
            compositeGradient(fieldDegrees(ui->Text1), gradient(ui->Text2), gradient(ui->Text3), unit_, r);
            const ResultFormat angle = ResultFormat::angleSeconds(3, 4);
            ui->List1->addItem(qstr(angle(r.alpha)));
            ui->List2->addItem(qstr(angle(r.beta)));
            ui->List3->addItem(qstr((angles ? angle : ResultFormat::splitGradient())(r.gamma)));
            ui->Text1->setFocus();
        },
        {.resetErrFlag = true, .clearResults = true, .focus = ui->Text1});
}
