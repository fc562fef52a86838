/*
 * Screen for a resection: the position of a new point worked out from known points and from the
 * angles and distances observed at it. The constructor sets the Enter order and the leave hooks,
 * loads a three-point sample and starts in three-point mode. Option3_Click and Option2_Click
 * switch the layout between three and two known points. Leaving txtX1 or txtA1 empties the list,
 * and leaving txtS3 runs Keisan. Keisan reads all twelve fields and fills List1 from
 * resectionList, or reports that no triangle exists.
 */
#include "cogo/screens/frmBackTrv.h"
#include "ui_frmBackTrv.h"

#include "cogo/resection_list.h"
#include "core/screens/message_boxes.h"
#include "core/screens/option_click.h"

#include <array>

frmBackTrv::frmBackTrv(QWidget* parent) : CalcScreen(parent), ui(std::make_unique<Ui::frmBackTrv>())
{
    ui->setupUi(this);
    setBehaviour(
        {
            {ui->txtX1, ui->txtY1, [this] { FirstField_LostFocus(ui->txtX1); }},
            {ui->txtY1, [this] { return nextInMethod(ui->txtX2, ui->txtX3); }},
            {ui->txtX2, ui->txtY2},
            {ui->txtY2, ui->txtX3},
            {ui->txtX3, ui->txtY3},
            {ui->txtY3, ui->txtA1},
            {ui->txtA1, ui->txtS1, [this] { FirstField_LostFocus(ui->txtA1); }},
            {ui->txtS1, [this] { return nextInMethod(ui->txtA2, ui->txtA3); }},
            {ui->txtA2, ui->txtS2},
            {ui->txtS2, ui->txtA3},
            {ui->txtA3, ui->txtS3},
            {ui->txtS3, ui->txtX1, [this] { txtS3_LostFocus(); }},
        },
        {ui->List1});
    onChosen(ui->Option3, this, &frmBackTrv::Option3_Click);
    onChosen(ui->Option2, this, &frmBackTrv::Option2_Click);
    connect(ui->cmdClear, &QPushButton::clicked, this, &frmBackTrv::cmdClear_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: the sample data, the three-point method.
    const std::pair<QLineEdit*, const char*> sample[] = {
        {ui->txtX1, "200"},    {ui->txtY1, "200"},     {ui->txtX2, "250"},     {ui->txtY2, "300"},
        {ui->txtX3, "220"},    {ui->txtY3, "380"},     {ui->txtA1, "0.0005"},  {ui->txtA2, "45.4745"},
        {ui->txtA3, "78.5145"}, {ui->txtS1, "134.531"}, {ui->txtS2, "150.338"}, {ui->txtS3, "150.001"},
    };
    for (const auto& [field, text] : sample)
        field->setText(text);
    ui->Option3->setChecked(true);
    setFirstField(ui->txtX1);
}

frmBackTrv::~frmBackTrv() = default;

QWidget* frmBackTrv::nextInMethod(QWidget* threePoint, QWidget* twoPoint) const
{
    // Option3 checked means three points; any other state counts as the two-point method.
    return ui->Option3->isChecked() ? threePoint : twoPoint;
}

void frmBackTrv::Option3_Click()
{
    ui->fraK2->show();
    // fraK3 is never hidden: in two-point mode it is renamed to serve as known point 2, so Option3
    // only has to restore its title and labels.
    ui->fraK3->show();
    ui->fraD2->show();
    ui->fraK3->setTitle("既知点３");
    ui->lblX3->setText("Ｘ３=");
    ui->lblY3->setText("Ｙ３=");
    ui->fraD3->setTitle("入力ﾃﾞｰﾀ ３");
    // The sketch is told the method so that it draws the lines that match it.
    ui->picSketch->setThreePoint(true); // known point 2 and its lines, lblK3 "既知点３"
}

void frmBackTrv::Option2_Click()
{
    ui->fraK2->hide();
    ui->fraD2->hide();
    ui->fraK3->setTitle("既知点２");
    ui->lblX3->setText("Ｘ２=");
    ui->lblY3->setText("Ｙ２=");
    ui->fraD3->setTitle("入力ﾃﾞｰﾀ ２");
    ui->picSketch->setThreePoint(false); // the line 1-3 instead, lblK3 "既知点２"
    // Only the two-point switch moves the cursor back to the first coordinate.
    ui->txtX1->setFocus();
}

void frmBackTrv::cmdClear_Click()
{
    DataClear();
    ui->txtX1->setFocus();
}

void frmBackTrv::FirstField_LostFocus(QLineEdit* field)
{
    // The results are cleared before the field is rewritten, so an old list never stands beside
    // newly typed data.
    KekkaClear();
    rewriteAsNumber(field);
}

void frmBackTrv::txtS3_LostFocus()
{
    rewriteAsNumber(ui->txtS3);
    Keisan();
}

void frmBackTrv::Keisan()
{
    // The list is cleared here as well as by the clearResults option passed to compute.
    KekkaClear();
    compute(
        [this] {
            const std::array<double, 3> X{fieldValue(ui->txtX1), fieldValue(ui->txtX2), fieldValue(ui->txtX3)};
            const std::array<double, 3> Y{fieldValue(ui->txtY1), fieldValue(ui->txtY2), fieldValue(ui->txtY3)};
            const std::array<double, 3> A{fieldDegrees(ui->txtA1), fieldDegrees(ui->txtA2), fieldDegrees(ui->txtA3)};
            const std::array<double, 3> S{fieldValue(ui->txtS1), fieldValue(ui->txtS2), fieldValue(ui->txtS3)};
            std::vector<std::string> lines;
            // The method flag tells resectionList whether the third row belongs to three points or
            // two. A false return means the data form no triangle and leaves the list empty.
            if (resectionList(X, Y, A, S, ui->Option3->isChecked(), lines)) {
                for (const std::string& line : lines)
                    ui->List1->addItem(qstr(line));
            } else {
                showMessage(this, QMessageBox::Critical, "入力データ", "三角形が存在しません。");
            }
            // Focus goes back to X1 so that the next set of data can be typed at once.
            ui->txtX1->setFocus();
        },
        {.clearResults = true, .focus = ui->txtX1});
}
