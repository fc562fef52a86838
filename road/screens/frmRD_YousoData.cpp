/*
 * Computes the elements of one curve at an intersection point, for the type picked by five option
 * buttons. Choosing a type sets type_, shows that type's fields through layoutOf and closes both
 * result windows. Start checks IA, fills the elements of the type and writes them to its result
 * window, opened through resultWindow. Only after that does it advance IPNo_, and CAN in a result
 * window returns the focus to IA.
 */
#include "road/screens/frmRD_YousoData.h"
#include "ui_frmRD_YousoData.h"

#include "core/checked_math.h"
#include "core/screens/message_boxes.h"
#include "core/screens/option_click.h"
#include "core/screens/window_registry.h"
#include "road/curve_elements.h"
#include "road/screens/frmRD_YousoKuro.h"
#include "road/screens/frmRD_YousoTan.h"

#include <QMdiArea>

namespace {

// Object names of the two result windows in the main area.
const char* const kTan = "frmRD_YousoTan";
const char* const kKuro = "frmRD_YousoKuro";

// The fields and captions of each type: A1, R and A2 shown or hidden, the
// caption of A1 (nullptr: unchanged).
struct TypeLayout {
    bool A1;
    const char* A1Caption;
    bool R, A2;
};

// Indexed by the Type values 1 to 5. For example, 3, the standard asymmetric type, shows A1
// captioned "Ａ1 ：", R and A2; 4 hides R and A2; 5 takes the default, which is A1 and R.
TypeLayout layoutOf(int type)
{
    switch (type) {
    case 1:
        return {false, nullptr, true, false};
    case 2:
        return {true, "Ａ ：", true, false};
    case 3:
        return {true, "Ａ1 ：", true, true};
    case 4:
        return {true, "Ａ ：", false, false};
    default:
        return {true, "Ａ1 ：", true, false};
    }
}

} // namespace

frmRD_YousoData::frmRD_YousoData(QWidget* parent) : CalcScreen(parent), ui(std::make_unique<Ui::frmRD_YousoData>())
{
    // Each entry names the widget Enter moves to; the callbacks choose by type_, so the chain IA,
    // A1, R, A2 skips the hidden fields.
    ui->setupUi(this);
    // The fields keep their text as typed when they are left.
    setBehaviour(
        {
            {ui->txtIA, [this] { return txtIA_Enter(); }, Leave::Nothing},
            {ui->txtA1, [this] { return txtA1_Enter(); }, Leave::Nothing},
            {ui->txtR, [this] { return txtR_Enter(); }, Leave::Nothing},
            {ui->txtA2, ui->cmdStart, Leave::Nothing},
        },
        {});
    onChosen(ui->Option1, this, &frmRD_YousoData::Option1_Click);
    onChosen(ui->Option2, this, &frmRD_YousoData::Option2_Click);
    onChosen(ui->Option3, this, &frmRD_YousoData::Option3_Click);
    onChosen(ui->Option4, this, &frmRD_YousoData::Option4_Click);
    onChosen(ui->Option5, this, &frmRD_YousoData::Option5_Click);
    connect(ui->cmdStart, &QPushButton::clicked, this, &frmRD_YousoData::cmdStart_Click);
    connect(ui->cmdClear, &QPushButton::clicked, this, &frmRD_YousoData::cmdClear_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: the simple curve, IP number 1.
    ui->Option1->setChecked(true);
    setFirstField(ui->txtIA);
}

frmRD_YousoData::~frmRD_YousoData() = default;

// Only IA and R are cleared here, while a clothoid type clears all data through DataClear.
void frmRD_YousoData::Option1_Click()
{
    applyType(Type::Simple);
    ui->txtIA->clear();
    ui->txtR->clear();
}

void frmRD_YousoData::Option2_Click() { clothoidTypeChosen(Type::StandardSymmetric); }
void frmRD_YousoData::Option3_Click() { clothoidTypeChosen(Type::StandardAsymmetric); }
void frmRD_YousoData::Option4_Click() { clothoidTypeChosen(Type::ConvexSymmetric); }
void frmRD_YousoData::Option5_Click() { clothoidTypeChosen(Type::ConvexAsymmetric); }

void frmRD_YousoData::clothoidTypeChosen(Type type)
{
    applyType(type);
    DataClear();
}

// type_ is set first because the Enter callbacks and showClothoidCurve read it; any open results
// of the previous type are closed.
void frmRD_YousoData::applyType(Type type)
{
    type_ = type;
    YousoKekkaClose();
    const TypeLayout layout = layoutOf(static_cast<int>(type));
    ui->lblA1->setVisible(layout.A1);
    ui->txtA1->setVisible(layout.A1);
    if (layout.A1Caption)
        ui->lblA1->setText(QString::fromUtf8(layout.A1Caption));
    ui->lblR->setVisible(layout.R);
    ui->txtR->setVisible(layout.R);
    ui->lblA2->setVisible(layout.A2);
    ui->txtA2->setVisible(layout.A2);
}

QWidget* frmRD_YousoData::txtIA_Enter() const { return type_ == Type::Simple ? ui->txtR : ui->txtA1; }

QWidget* frmRD_YousoData::txtA1_Enter() const
{
    // The convex symmetric type needs only A1, so Enter goes straight to Start; the cast gives
    // both branches of the conditional one type.
    return type_ == Type::ConvexSymmetric ? static_cast<QWidget*>(ui->cmdStart) : ui->txtR;
}

QWidget* frmRD_YousoData::txtR_Enter() const
{
    switch (type_) {
    case Type::StandardAsymmetric:
        return ui->txtA2;
    case Type::ConvexSymmetric: // R is hidden: Enter does nothing
        return nullptr;
    default:
        return ui->cmdStart;
    }
}

void frmRD_YousoData::cmdStart_Click()
{
    compute([this] {
        double IA = 0.0;
        // On a failed check the return skips the increase below, so the IP number stays the same
        // and the focus waits in IA.
        if (!intersectionAngle(fieldValue(ui->txtIA), IA)) {
            showMessage(this, QMessageBox::Critical, "入力データ", "ＩＡ は 0° 以上 180° 未満で入力してください。");
            ui->txtIA->setFocus();
            return;
        }
        if (type_ == Type::Simple)
            showSimpleCurve(IA);
        else
            showClothoidCurve(IA);
        // With the counter at 32767 the results are shown, and then the
        // increase stops with the overflow report.
        IPNo_ = checked::toInt16(IPNo_ + 1.0);
    }, AfterError{.resetErrFlag = true});
}

// With no main area, resultWindow gives nullptr and nothing is shown, yet the caller still
// advances the IP number.
void frmRD_YousoData::showSimpleCurve(double IA)
{
    const double R = fieldValue(ui->txtR);
    SimpleCurveElements e{};
    simpleCurveElements(IA, R, e);
    if (auto* window = resultWindow<frmRD_YousoTan>(kTan))
        window->showElements(IPNo_, IA, R, e);
}

// A2 is read only for the standard asymmetric type; the convex symmetric type ignores the R field.
void frmRD_YousoData::showClothoidCurve(double IA)
{
    const double A1 = fieldValue(ui->txtA1);
    const double R = fieldValue(ui->txtR);
    ClothoidCurveElements e{};
    switch (type_) {
    case Type::StandardSymmetric:
        standardSymmetricElements(IA, A1, R, e);
        break;
    case Type::StandardAsymmetric:
        standardAsymmetricElements(IA, A1, R, fieldValue(ui->txtA2), e);
        break;
    case Type::ConvexSymmetric:
        convexSymmetricElements(IA, A1, e);
        break;
    case Type::ConvexAsymmetric:
        convexAsymmetricElements(IA, A1, R, e);
        break;
    case Type::Simple: // the arc alone: showSimpleCurve
        return;
    }
    if (auto* window = resultWindow<frmRD_YousoKuro>(kKuro))
        window->showElements(IPNo_, IA, e);
}

// Clear also closes the results; a clothoid type choice calls DataClear after applyType has
// already closed them.
void frmRD_YousoData::cmdClear_Click()
{
    YousoKekkaClose();
    DataClear();
}

void frmRD_YousoData::DataClear()
{
    CalcScreen::DataClear();
    ui->txtIA->setFocus();
}

void frmRD_YousoData::closeEvent(QCloseEvent* event)
{
    // The result windows close before the base handles the event.
    YousoKekkaClose();
    CalcScreen::closeEvent(event);
}

void frmRD_YousoData::YousoKekkaClose()
{
    if (QMdiArea* area = mainArea(this)) {
        closeWindow(area, kKuro);
        closeWindow(area, kTan);
    }
}

template <typename Window>
Window* frmRD_YousoData::resultWindow(const char* name)
{
    QMdiArea* area = mainArea(this);
    // qobject_cast gives nullptr when the window opened under that name is not a Window.
    auto* window = area ? qobject_cast<Window*>(openWindow(area, name)) : nullptr;
    if (window)
        connect(window, &ElementResultWindow::cancelled, this, &frmRD_YousoData::backToIA, Qt::UniqueConnection);
    return window;
}

void frmRD_YousoData::backToIA()
{
    bringForward(mainArea(this), objectName());
    ui->txtIA->setFocus();
}
