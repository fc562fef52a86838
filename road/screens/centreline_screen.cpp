/*
 * Holds the part shared by the centreline screens: the kind is fixed from KeisanSyurui at
 * construction, loadCommon runs once the form is built to keep fraBC and wire the buttons, and the
 * option handlers and 終了 write the shared program values.
 */
#include "road/screens/centreline_screen.h"

#include "core/screens/message_boxes.h"
#include "core/screens/option_click.h"
#include "core/screens/program_values.h"
#include "road/screens/base_frame.h"
#include "road/screens/element_kind.h"

CentrelineScreen::CentrelineScreen(QWidget* parent)
    : CalcScreen(parent), kind_(elementKind(programValues().KeisanSyurui))
{
}

void CentrelineScreen::loadCommon(BaseFrame* fraBC, QAbstractButton* Option3, QAbstractButton* Option6,
                                  QAbstractButton* cmdEND)
{
    fraBC_ = fraBC;
    fraBC->showKind(kind_);
    programValues().KeisanKeta = 3;
    Option3->setChecked(true);
    // Option6_Click uses fraBC_, so fraBC_ is stored before the options are hooked up.
    onChosen(Option3, this, &CentrelineScreen::Option3_Click);
    onChosen(Option6, this, &CentrelineScreen::Option6_Click);
    connect(cmdEND, &QAbstractButton::clicked, this, &CentrelineScreen::cmdEND_Click);
}

bool CentrelineScreen::requireFilled(const std::vector<std::pair<QLineEdit*, QString>>& fields)
{
    for (const auto& [field, message] : fields) {
        // A field holding only spaces counts as empty.
        if (field->text().trimmed().isEmpty()) {
            showMessage(this, QMessageBox::Critical, "エラー", message);
            field->setFocus();
            return false;
        }
    }
    return true;
}

void CentrelineScreen::Option3_Click() { programValues().KeisanKeta = 3; }

void CentrelineScreen::Option6_Click()
{
    programValues().KeisanKeta = 6;
    fraBC_->txtBCTD()->setFocus();
}

void CentrelineScreen::cmdEND_Click()
{
    programValues().KeisanSyurui = 0;
    closeScreen();
}
