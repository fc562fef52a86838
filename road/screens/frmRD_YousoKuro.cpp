/*
 * Fills the clothoid result window. setResults registers its 24 fields and the CAN button, and
 * showElements writes the IP number and the numbers of both clothoids. It then writes IA, R, each
 * per-side element of e.entry and e.exit, and the values of the whole curve.
 */
#include "road/screens/frmRD_YousoKuro.h"
#include "ui_frmRD_YousoKuro.h"

#include "road/curve_elements.h"
#include "road/screens/element_texts.h"

frmRD_YousoKuro::frmRD_YousoKuro(QWidget* parent)
    : ElementResultWindow(parent), ui(std::make_unique<Ui::frmRD_YousoKuro>())
{
    ui->setupUi(this);
    setResults({ui->txtIPNo, ui->txtKNo1, ui->txtKNo2, ui->txtIA,  ui->txtR,   ui->txtL1,  ui->txtL2,
                ui->txtdR1,  ui->txtdR2,  ui->txtXm1,  ui->txtXm2, ui->txtX1,  ui->txtX2,  ui->txtY1,
                ui->txtY2,   ui->txtLc,   ui->txtCL,   ui->txtTc1, ui->txtTc2, ui->txtS01, ui->txtS02,
                ui->txtW,    ui->txtA1,   ui->txtA2},
               ui->cmdCAN);
}

frmRD_YousoKuro::~frmRD_YousoKuro() = default;

void frmRD_YousoKuro::showElements(int16_t IPNo, double IA, const ClothoidCurveElements& e)
{
    using namespace element_texts;
    writeResult(ui->txtIPNo, ipNumber(IPNo));
    // The entry clothoid's number is the IP number text with "-1" appended, and the exit
    // clothoid's takes "-2".
    writeResult(ui->txtKNo1, ipNumber(IPNo) + "-1");
    writeResult(ui->txtKNo2, ipNumber(IPNo) + "-2");
    writeResult(ui->txtIA, IA, angle());
    // R alone takes the radius format; every other length below takes clothoidValue.
    writeResult(ui->txtR, e.R, radius());
    const ResultFormat value = clothoidValue();
    // Each row pairs an entry field and an exit field with one ClothoidElements member pointer, so
    // the loop writes the same member for both sides.
    const struct {
        QLineEdit *entry, *exit;
        double ClothoidElements::*value;
    } sides[] = {
        {ui->txtL1, ui->txtL2, &ClothoidElements::L},    {ui->txtY1, ui->txtY2, &ClothoidElements::Y},
        {ui->txtdR1, ui->txtdR2, &ClothoidElements::dR}, {ui->txtTc1, ui->txtTc2, &ClothoidElements::TL},
        {ui->txtXm1, ui->txtXm2, &ClothoidElements::Xm}, {ui->txtS01, ui->txtS02, &ClothoidElements::S0},
        {ui->txtX1, ui->txtX2, &ClothoidElements::X},    {ui->txtA1, ui->txtA2, &ClothoidElements::A},
    };
    for (const auto& row : sides) {
        writeResult(row.entry, e.entry.*row.value, value);
        writeResult(row.exit, e.exit.*row.value, value);
    }
    writeResult(ui->txtW, e.W, value);
    writeResult(ui->txtLc, e.Lc, value);
    writeResult(ui->txtCL, e.CL, value);
}
