#pragma once
// The conventions the program's forms share, applied to a form built in
// Designer. A form states them as dynamic properties of its controls:
//   columns (int)     a field, or a combo box's text, just wide enough for
//                     that many single-byte characters of its font;
//   keepsPlace (bool) a control that keeps its room in the layout while it is
//                     hidden, so that the others stay where they are;
//   narrow (bool)     a frame with thin margins, for a list that needs every
//                     column of its room;
//   lines (int)       a list just tall enough for that many lines of its font,
//                     without scroll bars (a one-line result list).
// Every button clicks on Enter while it has the focus, and in every combo box
// that also takes typed text an item is chosen only from its list. The margins
// of the window, of its frames and of plain containers are the program's own.

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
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

// No button of an exclusive group chosen, as before the first choice.
void clearChoice(QButtonGroup* group);

// Makes a field just wide enough for columns single-byte characters of its font.
void setColumns(QLineEdit* field, int columns);

// Makes a list just tall enough for lines lines of its font, without scroll bars.
void setLines(QListWidget* list, int lines);

} // namespace controls
