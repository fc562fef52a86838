#include "core/screens/controls.h"

#include "core/screens/fixed_font.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace controls {
namespace {

// The margins of the program's forms, in one place: the screens have little
// room, so frames sit close to their contents.
constexpr QMargins kWindowMargins{6, 4, 6, 4};
constexpr QMargins kFrameMargins{6, 0, 6, 3};
// Frames within frames: narrower sides, so that nested frames still fit.
constexpr QMargins kNestedFrameMargins{4, 0, 4, 3};
// A frame the form marks narrow: a list that needs every column of its room.
constexpr QMargins kNarrowFrameMargins{2, 2, 2, 2};

bool isNested(const QGroupBox* frame)
{
    for (const QWidget* w = frame->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QGroupBox*>(w))
            return true;
    return !frame->findChildren<QGroupBox*>().isEmpty();
}

void setMargins(QWidget* form)
{
    if (QLayout* layout = form->layout())
        layout->setContentsMargins(kWindowMargins);
    for (QWidget* control : form->findChildren<QWidget*>()) {
        QLayout* layout = control->layout();
        if (!layout)
            continue;
        if (auto* frame = qobject_cast<QGroupBox*>(control))
            layout->setContentsMargins(frame->property("narrow").toBool() ? kNarrowFrameMargins
                                           : isNested(frame)                   ? kNestedFrameMargins
                                                                               : kFrameMargins);
        else if (control->metaObject() == &QWidget::staticMetaObject)
            layout->setContentsMargins(QMargins()); // a plain container of controls
    }
}

} // namespace

void applyFormConventions(QWidget* form)
{
    setMargins(form);
    for (QWidget* control : form->findChildren<QWidget*>()) {
        auto* combo = qobject_cast<QComboBox*>(control);
        if (const QVariant columns = control->property("columns"); columns.isValid()) {
            if (auto* field = qobject_cast<QLineEdit*>(control))
                setColumns(field, columns.toInt());
            else if (combo)
                combo->setMinimumContentsLength(columns.toInt());
        }
        if (combo && combo->isEditable())
            chooseOnlyFromList(combo);
        if (control->property("keepsPlace").toBool()) {
            QSizePolicy policy = control->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            control->setSizePolicy(policy);
        }
        if (auto* button = qobject_cast<QPushButton*>(control))
            button->setAutoDefault(true);
        if (const QVariant lines = control->property("lines"); lines.isValid())
            if (auto* list = qobject_cast<QListWidget*>(control))
                setLines(list, lines.toInt());
    }
}

void makeResult(QWidget* control)
{
    if (auto* field = qobject_cast<QLineEdit*>(control))
        field->setReadOnly(true);
    if (auto* text = qobject_cast<QPlainTextEdit*>(control))
        text->setReadOnly(true);
    control->setFont(fixedFont());
    control->setFocusPolicy(Qt::ClickFocus);
}

void makeList(QWidget* list) { list->setFont(fixedFont()); }

void clear(QWidget* control)
{
    if (auto* field = qobject_cast<QLineEdit*>(control))
        field->clear();
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->clearEditText();
    else if (auto* list = qobject_cast<QListWidget*>(control))
        list->clear();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(control))
        text->clear();
}

void chooseOnlyFromList(QComboBox* combo)
{
    combo->setInsertPolicy(QComboBox::NoInsert);
    // An item is chosen only from the list: typed text is neither completed to
    // an item ("1" to "10") nor taken as the choice of the item it matches when
    // the box is left, as an editable QComboBox would otherwise do.
    combo->setCompleter(nullptr);
    QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
}

void clearChoice(QButtonGroup* group)
{
    // The chosen button of an exclusive group cannot be unchosen by itself.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

void setColumns(QLineEdit* field, int columns)
{
    // The text margins and the frame come on top of the characters themselves.
    constexpr int kFrame = 10;
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(columns, QLatin1Char('0'))) + kFrame);
}

void setLines(QListWidget* list, int lines)
{
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An item takes the height of the font and a little room above and below.
    constexpr int kItemPadding = 4;
    list->setFixedHeight(lines * (list->fontMetrics().height() + kItemPadding) + 2 * list->frameWidth());
}

} // namespace controls
