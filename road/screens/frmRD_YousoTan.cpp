/*
 * Fills the simple-curve result window. setResults registers six fields and CAN, and showElements
 * writes the IP number, IA, R and the lengths TL, CL and SL.
 */
#include "road/screens/frmRD_YousoTan.h"
#include "ui_frmRD_YousoTan.h"

#include "road/curve_elements.h"
#include "road/screens/element_texts.h"

frmRD_YousoTan::frmRD_YousoTan(QWidget* parent)
    : ElementResultWindow(parent), ui(std::make_unique<Ui::frmRD_YousoTan>())
{
    ui->setupUi(this);
    setResults({ui->txtIPNo, ui->txtIA, ui->txtR, ui->txtTL, ui->txtCL, ui->txtSL}, ui->cmdCAN);
}

frmRD_YousoTan::~frmRD_YousoTan() = default;

void frmRD_YousoTan::showElements(int16_t IPNo, double IA, double R, const SimpleCurveElements& e)
{
    using namespace element_texts;
    writeResult(ui->txtIPNo, ipNumber(IPNo));
    writeResult(ui->txtIA, IA, angle());
    // R is passed by the caller as typed rather than taken from e, and it shares the length
    // format.
    writeResult(ui->txtR, R, simpleCurveValue());
    writeResult(ui->txtTL, e.TL, simpleCurveValue());
    writeResult(ui->txtCL, e.CL, simpleCurveValue());
    writeResult(ui->txtSL, e.SL, simpleCurveValue());
}
