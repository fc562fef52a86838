#include "cogo/screens/intersection_screen.h"

#include "core/screens/bas_DAVURedav.h"
#include "core/screens/program_values.h"

bool IntersectionScreen::showMeeting(QLineEdit* txtPX, QLineEdit* txtPY, double X, double Y, bool meet)
{
    if (!meet) {
        bas_DAVURedav::showNoIntersection(this);
        return false;
    }
    const ResultFormat coordinate = ResultFormat::metres(15, programValues().KeisanKeta, " ");
    writeResult(txtPX, X, coordinate);
    writeResult(txtPY, Y, coordinate);
    return true;
}
