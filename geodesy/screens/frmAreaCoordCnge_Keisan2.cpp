/*
 * Converts a point from one zone's plane rectangular coordinates to another's. Choosing a zone in
 * either list empties the point and writes that zone's origin latitude and longitude to its frame.
 * Leaving X1 empties the results, and leaving Y1 runs Keisan. Keisan first checks that both lists
 * hold a zone. It then goes through latitude and longitude: sub_XY_BL in the source zone, then
 * sub_BL_XY in the target zone.
 */
#include "geodesy/screens/frmAreaCoordCnge_Keisan2.h"
#include "ui_frmAreaCoordCnge_Keisan2.h"

#include "core/screens/message_boxes.h"
#include "geodesy/sub_BL_XY.h"
#include "geodesy/sub_Genten.h"
#include "geodesy/sub_XY_BL.h"
#include "geodesy/screens/zone_list.h"

namespace {

// A field left blank or holding only whitespace becomes "0", so a left input never stays empty.
void setBlankToZero(QLineEdit* field)
{
    if (field->text().trimmed().isEmpty())
        field->setText("0");
}

} // namespace

frmAreaCoordCnge_Keisan2::frmAreaCoordCnge_Keisan2(QWidget* parent)
    : CalcScreen(parent), ui(std::make_unique<Ui::frmAreaCoordCnge_Keisan2>())
{
    ui->setupUi(this);
    // Enter in a list does nothing, in particular it chooses no item.
    setBehaviour(
        {
            {ui->Frame1->list(), {}, Leave::Nothing, Select::Keep},
            {ui->Frame2->list(), {}, Leave::Nothing, Select::Keep},
            {ui->txtX1, ui->txtY1, [this] { txtX1_LostFocus(); }},
            {ui->txtY1, ui->txtX1, [this] { txtY1_LostFocus(); }},
        },
        {ui->txtX2, ui->txtY2, ui->Frame1->latitude(), ui->Frame1->longitude(), ui->Frame2->latitude(),
         ui->Frame2->longitude()});
    // activated is emitted only on a user's choice, so the setCurrentIndex(-1) at load writes no
    // origin.
    connect(ui->Frame1->list(), &QComboBox::activated, this, &frmAreaCoordCnge_Keisan2::Combo1_Click);
    connect(ui->Frame2->list(), &QComboBox::activated, this, &frmAreaCoordCnge_Keisan2::Combo2_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: both lists start without a zone.
    DataClear();
    for (const ZoneFrame* frame : {ui->Frame1, ui->Frame2}) {
        fillZoneList(frame->list());
        // Index -1 leaves the list without a selection, and clearEditText also empties any text
        // shown in its edit field.
        frame->list()->setCurrentIndex(-1);
        frame->list()->clearEditText();
    }
    setFirstField(ui->Frame1->list());
}

frmAreaCoordCnge_Keisan2::~frmAreaCoordCnge_Keisan2() = default;

void frmAreaCoordCnge_Keisan2::Combo1_Click(int index)
{
    DataClear();
    GentenHyoji(zoneOf(ui->Frame1->list()->itemText(index)), ui->Frame1);
    // Focus goes on to the target list; choosing in that list sends it to X1, in input order.
    ui->Frame2->list()->setFocus();
}

void frmAreaCoordCnge_Keisan2::Combo2_Click(int index)
{
    DataClear();
    GentenHyoji(zoneOf(ui->Frame2->list()->itemText(index)), ui->Frame2);
    ui->txtX1->setFocus();
}

void frmAreaCoordCnge_Keisan2::txtX1_LostFocus()
{
    setBlankToZero(ui->txtX1);
    // A changed X makes the converted point stale, so it is emptied here and computed again only
    // when Y1 is left.
    ui->txtX2->clear();
    ui->txtY2->clear();
}

void frmAreaCoordCnge_Keisan2::txtY1_LostFocus()
{
    setBlankToZero(ui->txtY1);
    Keisan();
}

void frmAreaCoordCnge_Keisan2::DataClear()
{
    for (QLineEdit* field : {ui->txtX1, ui->txtY1, ui->txtX2, ui->txtY2})
        field->clear();
}

void frmAreaCoordCnge_Keisan2::GentenHyoji(int16_t zone, const ZoneFrame* frame)
{
    double phi0 = 0.0, lambda0 = 0.0, m0 = 0.0;
    // Only the origin latitude and longitude are shown; m0 is filled but not used.
    sub_Genten(zone, phi0, lambda0, m0);
    writeResult(frame->latitude(), phi0, ResultFormat::angleWhole());
    writeResult(frame->longitude(), lambda0, ResultFormat::angleWhole());
}

bool frmAreaCoordCnge_Keisan2::zoneChosen(const ZoneFrame* frame, const QString& message)
{
    // A list counts as unchosen when its text is blank, whether no zone was ever chosen or the
    // typed text was erased.
    if (!frame->list()->currentText().trimmed().isEmpty())
        return true;
    showMessage(this, QMessageBox::Warning, "入力データ", message);
    DataClear();
    frame->list()->setFocus();
    return false;
}

void frmAreaCoordCnge_Keisan2::Keisan()
{
    // The || stops at the first failure, so a missing source zone shows only its own message.
    if (!zoneChosen(ui->Frame1, "元座標系を選択してください。") || !zoneChosen(ui->Frame2, "変換座標系を選択してください。"))
        return;
    compute([this] {
        // A zone typed into a list counts as it reads, without its origin shown.
        const int16_t source = zoneOf(ui->Frame1->list()->currentText());
        const int16_t target = zoneOf(ui->Frame2->list()->currentText());
        double B = 0.0, L = 0.0, gamma = 0.0, m = 0.0;
        // gamma and m are filled by both conversions but never shown on this screen.
        sub_XY_BL(source, fieldValue(ui->txtX1), fieldValue(ui->txtY1), B, L, gamma, m);
        double X2 = 0.0, Y2 = 0.0;
        sub_BL_XY(target, B, L, X2, Y2, gamma, m);
        writeResult(ui->txtX2, X2, ResultFormat::metres(12, 3, " m"));
        writeResult(ui->txtY2, Y2, ResultFormat::metres(12, 3, " m"));
    });
}
