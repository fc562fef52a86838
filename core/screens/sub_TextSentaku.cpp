/*
 * Selects the whole text of line edits and editable combo boxes, and keeps a per-widget property
 * marking fields that should be selected on taking the focus; selectIfSelecting reads that mark,
 * falling back to the parent combo box when a focused line edit carries none itself.
 */
#include "core/screens/sub_TextSentaku.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr char kSelectsOnFocus[] = "selectsOnFocus";

// A combo box that is not editable has no line edit, so this yields null and selectAll then does
// nothing.
QLineEdit* editOf(QWidget* field)
{
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

void selectAll(QWidget* field)
{
    if (QLineEdit* edit = editOf(field))
        edit->setSelection(0, static_cast<int>(edit->text().size()));
}

} // namespace

void sub_TextSentaku(QWidget* field)
{
    selectAll(field);
    if (!field->hasFocus())
        field->setFocus(Qt::OtherFocusReason);
}

void setSelectsOnFocus(QWidget* control, bool selects) { control->setProperty(kSelectsOnFocus, selects); }

void selectIfSelecting(QWidget* control)
{
    // The line edit of an editable combo box has the focus for its box.
    if (control && !control->property(kSelectsOnFocus).toBool() && control->parentWidget())
        control = qobject_cast<QComboBox*>(control->parentWidget()) ? control->parentWidget() : control;
    if (control && control->property(kSelectsOnFocus).toBool())
        selectAll(control);
}
