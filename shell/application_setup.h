#pragma once

class QApplication;

// What the application object needs before the first window opens: numbers
// read and written with a decimal point, the program's name, font and icon (the
// title bar of every window and child window shows it), and Qt's own Japanese
// texts for its standard buttons, dialogs and menus (from the Qt translations
// installed on the machine; where there are none, those texts stay English).
void setUpApplication(QApplication& app);
