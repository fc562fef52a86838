#pragma once

class QWidget;

// Selects the whole text of a field (a line edit or an editable combo box) and
// gives it the focus, so that typing replaces what it held.
void sub_TextSentaku(QWidget* field);

// Marks control as a field that selects its whole text when it takes the focus.
void setSelectsOnFocus(QWidget* control, bool selects);

// Selects the whole text of control, without moving the focus, if it is a
// field that selects on taking the focus: after a message box closes, the field
// that gets the focus back is ready to be typed over.
void selectIfSelecting(QWidget* control);
