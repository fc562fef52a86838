/*
 * Wraps a promoted group box that holds a zone combo and the latitude and longitude fields of the
 * zone origin. It renames those three child widgets after the frame's number.
 */
#include "geodesy/screens/zone_frame.h"
#include "ui_zone_frame.h"

ZoneFrame::ZoneFrame(QWidget* parent) : QGroupBox(parent), ui(std::make_unique<Ui::ZoneFrame>())
{
    ui->setupUi(this);
}

ZoneFrame::~ZoneFrame() = default;

void ZoneFrame::setNumber(int number)
{
    // The controls get the numbered names the screen uses: number 2 gives Combo2, txtB2 and txtL2.
    number_ = number;
    const QString n = QString::number(number);
    ui->Combo->setObjectName("Combo" + n);
    ui->txtB->setObjectName("txtB" + n);
    ui->txtL->setObjectName("txtL" + n);
}

QComboBox* ZoneFrame::list() const { return ui->Combo; }

QLineEdit* ZoneFrame::latitude() const { return ui->txtB; }

QLineEdit* ZoneFrame::longitude() const { return ui->txtL; }
