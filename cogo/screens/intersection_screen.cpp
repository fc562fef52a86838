/*
 * These are the helpers shared by the intersection screens. showMeeting writes the found points or
 * shows the no-intersection message. computeOrNoIntersection wraps a computing procedure so that
 * its errors end in that same message.
 */
#include "cogo/screens/intersection_screen.h"

#include "core/screens/bas_DAVURedav.h"
#include "core/screens/program_values.h"

bool IntersectionScreen::showMeeting(QLineEdit* txtPX, QLineEdit* txtPY, double X, double Y, bool meet)
{
    // The single point goes through the list overload, so both paths format and report alike.
    return showMeeting({{txtPX, txtPY, X, Y}}, meet);
}

bool IntersectionScreen::showMeeting(std::initializer_list<MeetingPoint> points, bool meet)
{
    if (!meet) {
        bas_DAVURedav::showNoIntersection(this);
        return false;
    }
    // The format is built once per call, so every point uses the decimals in force at that moment.
    const ResultFormat coordinate = ResultFormat::metres(15, programValues().KeisanKeta, " ");
    for (const MeetingPoint& p : points) {
        writeResult(p.txtPX, p.X, coordinate);
        writeResult(p.txtPY, p.Y, coordinate);
    }
    return true;
}

bool IntersectionScreen::computeOrNoIntersection(const std::function<void()>& procedure)
{
    return compute(procedure, {.instead = AfterError::Message{QMessageBox::Critical,
                                                              QString::fromUtf8(bas_DAVURedav::kNoIntersectionTitle),
                                                              QString::fromUtf8(bas_DAVURedav::kNoIntersectionText)}});
}
