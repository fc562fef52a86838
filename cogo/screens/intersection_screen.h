#pragma once
// The base of the screens that compute where lines and circles meet and show
// each point found in a pair of fields, "Ｘ =" and "Ｙ =".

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

    // The same for several points, each in its pair of fields; one message
    // when they do not meet.
    struct MeetingPoint {
        QLineEdit* txtPX;
        QLineEdit* txtPY;
        double X, Y;
    };
    bool showMeeting(std::initializer_list<MeetingPoint> points, bool meet);

    // Runs a computing procedure whose run-time errors end with the
    // no-intersection message instead of the shared error dialog, the results
    // keeping what they held. False after an error.
    bool computeOrNoIntersection(const std::function<void()>& procedure);
};
