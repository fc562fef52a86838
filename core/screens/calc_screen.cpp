#include "core/screens/calc_screen.h"

#include "core/field_number.h"
#include "core/sub_Hr.h"
#include "core/screens/bas_DAVURedav.h"
#include "core/screens/controls.h"
#include "core/screens/message_boxes.h"
#include "core/screens/program_values.h"
#include "core/screens/sub_TextSentaku.h"
#include "core/screens/window_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

namespace {

// Focus changes that are not a move between controls.
bool isWindowOrPopupChange(const QFocusEvent* event)
{
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

bool isEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

} // namespace

bool Enter::operator()() const
{
    if (handler_)
        handler_();
    else if (QWidget* next = next_ ? next_() : nullptr)
        next->setFocus();
    return handler_ || next_;
}

void Leave::operator()(QWidget* control) const
{
    if (handler_)
        handler_();
    else if (auto* field = qobject_cast<QLineEdit*>(control); field && kind_ == Rewrite)
        rewriteAsNumber(field);
}

CalcScreen::CalcScreen(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_DeleteOnClose); }

void CalcScreen::closeScreen() { closeHostedWindow(this); }

void CalcScreen::setBehaviour(std::initializer_list<Input> inputs, std::initializer_list<QWidget*> results)
{
    for (const Input& row : inputs) {
        fields_[row.control] = Field{row};
        row.control->installEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(row.control); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
        setSelectsOnFocus(row.control, row.select == Select::All);
    }
    for (QWidget* result : results) {
        results_.push_back(result);
        controls::makeResult(result);
        result->installEventFilter(this);
    }
    controls::applyFormConventions(this);
}

void CalcScreen::setFirstField(QWidget* field)
{
    setFocusProxy(field);
    field->setFocus();
}

bool CalcScreen::compute(const std::function<void()>& procedure, const AfterError& policy)
{
    try {
        procedure();
        return true;
    } catch (const RuntimeError& error) {
        if (policy.instead)
            showMessage(this, policy.instead->icon, policy.instead->title, policy.instead->text);
        else
            bas_DAVURedav::showErrorDialog(this, error);
        if (policy.resetErrFlag)
            programValues().ErrFlag = 0;
        if (policy.clearResults)
            KekkaClear();
        if (policy.focus)
            policy.focus->setFocus();
        return false;
    }
}

void CalcScreen::writeResult(QLineEdit* field, double value, const ResultFormat& format)
{
    writeResult(field, format(value));
}

void CalcScreen::writeResult(QLineEdit* field, const std::string& text) { field->setText(qstr(text)); }

void CalcScreen::KekkaClear()
{
    for (QWidget* result : results_)
        controls::clear(result);
}

void CalcScreen::DataClear()
{
    for (auto& [control, field] : fields_)
        if (qobject_cast<QLineEdit*>(control))
            controls::clear(static_cast<QWidget*>(control));
    KekkaClear();
}

// The focus moving to another window of the program (the catalogue, another
// calculation) or away from a screen that is closing deactivates the screen:
// that is not leaving a field, and computing or validating there would act on
// a screen the surveyor has turned away from.
bool CalcScreen::focusStaysOnScreen() const
{
    const QWidget* next = QApplication::focusWidget();
    return isVisible() && (!next || isAncestorOf(next));
}

bool CalcScreen::isResult(const QWidget* widget) const
{
    return std::find(results_.begin(), results_.end(), widget) != results_.end();
}

void CalcScreen::leave(QObject* control)
{
    Field& field = fields_.at(control);
    field.entered = false;
    compute([&] { field.row.leave(field.row.control); });
}

// The focus goes on from a result field: to the input field left for it (which
// runs nothing), to another result (the input stays pending), or to another
// control, which leaves the input field for real.
void CalcScreen::handleFocusOutOfResult(const QFocusEvent* event)
{
    if (!leftForResult_ || isWindowOrPopupChange(event))
        return;
    const QWidget* next = QApplication::focusWidget();
    if (next == leftForResult_ || (next && next->parentWidget() == leftForResult_) || isResult(next))
        return;
    QWidget* pending = leftForResult_;
    leftForResult_ = nullptr;
    if (focusStaysOnScreen() && fields_.at(pending).entered)
        leave(pending);
}

bool CalcScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && isResult(qobject_cast<QWidget*>(watched)))
        handleFocusOutOfResult(static_cast<QFocusEvent*>(event));

    // An editable combo box passes its keys through its line edit.
    QObject* control = watched;
    if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && qobject_cast<QComboBox*>(edit->parentWidget()))
        control = edit->parentWidget();
    const auto it = fields_.find(control);
    if (it == fields_.end())
        return QWidget::eventFilter(watched, event);
    Field& field = it->second;

    switch (event->type()) {
    case QEvent::KeyPress:
        if (isEnter(static_cast<QKeyEvent*>(event))) {
            bool acted = true;
            compute([&] { acted = field.row.enter(); });
            if (auto* button = qobject_cast<QAbstractButton*>(control); button && !acted)
                button->click();
            return true;
        }
        break;
    case QEvent::FocusIn: {
        if (watched != control)
            break;
        const auto* focus = static_cast<QFocusEvent*>(event);
        // Back from a result field: the field was never left.
        if (leftForResult_ == control && !isWindowOrPopupChange(focus)) {
            leftForResult_ = nullptr;
            break;
        }
        // The focus a window restores when it opens or becomes active again is
        // held from then on, but it is not "taking" the focus.
        field.entered = true;
        if (isWindowOrPopupChange(focus))
            break;
        if (field.row.select == Select::All) {
            auto* widget = static_cast<QWidget*>(control);
            sub_TextSentaku(widget);
            // A click places the cursor after the focus arrived; select again
            // once the press has been handled.
            if (focus->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, widget, [widget] { sub_TextSentaku(widget); });
        }
        if (field.row.gotFocus)
            compute(field.row.gotFocus);
        break;
    }
    case QEvent::FocusOut:
        // A field that never took the focus does not leave it: Qt sends such a
        // focus-out when a leave handler moves the focus on while the focus is
        // still travelling to another control.
        if (watched != control || !field.entered || isWindowOrPopupChange(static_cast<QFocusEvent*>(event)))
            break;
        if (isResult(QApplication::focusWidget())) {
            leftForResult_ = static_cast<QWidget*>(control);
            break;
        }
        field.entered = false;
        if (focusStaysOnScreen())
            leave(control);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

double fieldValue(const QLineEdit* field) { return readFieldNumber(field->text().toStdString()); }

double fieldDegrees(const QLineEdit* field) { return dmmssToDegrees(fieldValue(field)); }

void rewriteAsNumber(QLineEdit* field) { field->setText(qstr(fieldNumberText(fieldValue(field)))); }
