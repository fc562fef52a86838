#pragma once
// The base of the screens that compute the meeting point of two lines and
// show it as "Ｘ =" and "Ｙ =".

#include "core/screens/calc_screen.h"

class IntersectionScreen : public CalcScreen {
    Q_OBJECT
protected:
    using CalcScreen::CalcScreen;

    // The meeting point (X, Y) in txtPX and txtPY, each in 15 columns with the
    // decimals in force and one blank after; lines that do not meet show the
    // no-intersection message and leave both fields as they are. True when
    // the point is shown.
    bool showMeeting(QLineEdit* txtPX, QLineEdit* txtPY, double X, double Y, bool meet);
};
