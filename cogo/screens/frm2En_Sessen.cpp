/*
 * Screen for the common tangents of two circles. Leaving R2 computes, leaving X1 empties the list,
 * and the option buttons set the shared KeisanKeta that the computation reads. setBehaviour chains
 * the six fields in a loop back to X1 and names List1 as the result widget.
 */
#include "cogo/screens/frm2En_Sessen.h"
#include "ui_frm2En_Sessen.h"

#include "cogo/common_tangent_list.h"
#include "core/screens/option_click.h"
#include "core/screens/program_values.h"

#include <string>
#include <vector>

frm2En_Sessen::frm2En_Sessen(QWidget* parent) : CalcScreen(parent), ui(std::make_unique<Ui::frm2En_Sessen>())
{
    ui->setupUi(this);
    setBehaviour(
        {
            {ui->txtX1, ui->txtY1, [this] { txtX1_LostFocus(); }},
            {ui->txtY1, ui->txtR1},
            {ui->txtR1, ui->txtX2},
            {ui->txtX2, ui->txtY2},
            {ui->txtY2, ui->txtR2},
            {ui->txtR2, ui->txtX1, [this] { txtR2_LostFocus(); }},
        },
        {ui->List1});
    onChosen(ui->Option3, this, &frm2En_Sessen::Option3_Click);
    onChosen(ui->Option6, this, &frm2En_Sessen::Option6_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: the decimals in force.
    (programValues().KeisanKeta == 3 ? ui->Option3 : ui->Option6)->setChecked(true);
    setFirstField(ui->txtX1);
}

frm2En_Sessen::~frm2En_Sessen() = default;

void frm2En_Sessen::Option3_Click() { programValues().KeisanKeta = 3; }

void frm2En_Sessen::Option6_Click()
{
    programValues().KeisanKeta = 6;
    // Only the 6-decimal choice sends the focus back to X1.
    ui->txtX1->setFocus();
}

void frm2En_Sessen::txtX1_LostFocus()
{
    rewriteAsNumber(ui->txtX1);
    ui->List1->clear();
}

void frm2En_Sessen::txtR2_LostFocus()
{
    rewriteAsNumber(ui->txtR2);
    // R2 is the last field, so leaving it computes from all six.
    Keisan();
}

void frm2En_Sessen::Keisan()
{
    compute([this] {
        std::vector<std::string> lines;
        // KeisanKeta is read at computing time, so a changed option applies only to the next
        // computation; lines already listed keep their decimals.
        commonTangentList(fieldValue(ui->txtX1), fieldValue(ui->txtY1), fieldValue(ui->txtR1), fieldValue(ui->txtX2),
                          fieldValue(ui->txtY2), fieldValue(ui->txtR2), programValues().KeisanKeta, lines);
        // The lines are added below those listed, and the first of them is
        // brought into view.
        const int first = ui->List1->count();
        for (const std::string& line : lines)
            ui->List1->addItem(qstr(line));
        ui->List1->scrollToItem(ui->List1->item(first), QAbstractItemView::PositionAtTop);
    });
}
