#pragma once
// The conventions the program's forms share, applied to a form built in
// Designer. A form states them as dynamic properties of its controls:
//   columns (int)     a field, or a combo box's text, just wide enough for
//                     that many single-byte characters of its font;
//   keepsPlace (bool) a control that keeps its room in the layout while it is
//                     hidden, so that the others stay where they are.
// Every button clicks on Enter while it has the focus, and in every combo box
// that also takes typed text an item is chosen only from its list.

#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QWidget;

namespace controls {

// Applies the conventions above to every control of form.
void applyFormConventions(QWidget* form);

// Makes control a result: a read-only field or list in the fixed-pitch font
// that takes the focus by a click only, so that its selection is what a copy
// takes while Tab and Enter pass it by.
void makeResult(QWidget* control);

// A list of the program's windows: the fixed-pitch font.
void makeList(QWidget* list);

// An item of an editable combo box is chosen only from its list
// (QComboBox::activated); typed text stays text and is never completed.
void chooseOnlyFromList(QComboBox* combo);

// Empties a field, an editable combo box's text or a list.
void clear(QWidget* control);

// Makes a field just wide enough for columns single-byte characters of its font.
void setColumns(QLineEdit* field, int columns);

// TRANSITIONAL


// An input field.
QLineEdit* input(QWidget* parent, const char* name);
// A result field: read-only (its text can still be selected and copied), in the
// fixed-pitch font, never taking the focus.
QLineEdit* result(QWidget* parent, const char* name);
// A button; Enter on it while it has the focus clicks it.
QPushButton* button(QWidget* parent, const char* name, const QString& caption);
QRadioButton* option(QWidget* parent, const char* name, const QString& caption);
QCheckBox* check(QWidget* parent, const char* name, const QString& caption);
QLabel* label(QWidget* parent, const QString& text, const char* name = nullptr);
QGroupBox* frame(QWidget* parent, const QString& title, const char* name = nullptr);
// A zone list that also takes typed text. Only choosing an item from the list
// (QComboBox::activated) chooses one; typed text stays text.
QComboBox* editableCombo(QWidget* parent, const char* name);
QListWidget* list(QWidget* parent, const char* name);

} // namespace controls
