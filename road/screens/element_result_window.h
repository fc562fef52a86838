#pragma once
// The base of the two result windows of the centreline elements: display-only
// fields, and one button "CAN" (cmdCAN) that closes the window and hands the
// focus back to the element screen.

#include "core/screens/calc_screen.h"

class QPushButton;

class ElementResultWindow : public CalcScreen {
    Q_OBJECT
signals:
    // "CAN" has closed the window.
    void cancelled();

protected:
    using CalcScreen::CalcScreen;

    // The window's result fields, and its "CAN" button.
    void setResults(std::initializer_list<QWidget*> results, QPushButton* cmdCAN);

private:
    void cmdCAN_Click();
};
