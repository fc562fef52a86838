#include "cogo/screens/intersection_diagram.h"

#include "cogo/screens/circle_pictures.h"
#include "cogo/screens/diagram_picture.h"

#include <QPainter>

namespace {

// Points 1 and 2 with their direction angles T1 and T2 meeting at P.
void twoPointsTwoDirections(Picture& d)
{
    const QPointF p1(40, 88), p2(40, 40), P(150, 60);
    d.line(p1, P, kLine, Qt::SolidLine, 0.12);
    d.line(p2, P, kLine, Qt::SolidLine, 0.12);
    d.direction(p1, P, "T1");
    d.direction(p2, P, "T2");
    d.point(p1);
    d.point(p2);
    d.point(P, true);
    d.label(p1, "1", -12, 0);
    d.label(p2, "2", -12, 0);
    d.label(P, "P", 0, -14, Qt::red);
}

// The line through points 1 and 2, and point 3 with its direction T, meeting at P.
void lineAndDirection(Picture& d)
{
    const QPointF p1(20, 84), p2(70, 64.7), p3(60, 30), P(170, 26);
    d.line(p1, P, kLine, Qt::SolidLine, 0.1);
    d.line(p3, P, kLine, Qt::SolidLine, 0.15);
    d.direction(p3, P, "T");
    for (const QPointF& p : {p1, p2, p3})
        d.point(p);
    d.point(P, true);
    d.label(p1, "1", -6, -12);
    d.label(p2, "2", -6, -12);
    d.label(p3, "3", -12, 0);
    d.label(P, "P", 4, 14, Qt::red);
}

// The line through points 1 and 2, and the foot P of the perpendicular from point 3.
void perpendicularFoot(Picture& d)
{
    const QPointF p1(20, 78), p2(180, 78), p3(90, 18), P(90, 78);
    d.line(p1, p2, kLine);
    d.line(p3, P, kConstructed, Qt::DashLine);
    d.rightAngle(P, p2, p3);
    d.point(p1);
    d.point(p2);
    d.point(p3);
    d.point(P, true);
    d.label(p1, "1", 0, 12);
    d.label(p2, "2", 0, 12);
    d.label(p3, "3", 12, 0);
    d.label(P, "P", 0, 12, Qt::red);
}

// The parallels to legs 1-2 and 2-3 at the offsets +W1 (to the right of the
// direction of travel) and -W2 (to the left), meeting at the corner P.
void parallelsThroughThreePoints(Picture& d)
{
    const QPointF p1(40, 92), p2(40, 50), p3(180, 50), P(62, 26);
    d.line(p1, p2, kLine);
    d.line(p2, p3, kLine);
    d.line(QPointF(62, 92), P, kConstructed);
    d.line(QPointF(180, 26), P, kConstructed);
    d.offset(QPointF(40, 80), QPointF(62, 80), "+W1", 34, 0);
    d.offset(QPointF(150, 50), QPointF(150, 26), "-W2", 22, 0);
    for (const QPointF& p : {p1, p2, p3})
        d.point(p);
    d.point(P, true);
    d.label(p1, "1", -12, 0);
    d.label(p2, "2", -12, 0);
    d.label(p3, "3", 0, 12);
    d.label(P, "P", -12, -6, Qt::red);
}

// Line 1-2 and line 3-4 meeting at P.
void fourPoints(Picture& d)
{
    const QPointF p1(20, 88), p2(60, 70), p3(30, 12), p4(75, 30), P(114.1, 45.6);
    d.line(p1, P, kLine, Qt::SolidLine, 0.25);
    d.line(p3, P, kLine, Qt::SolidLine, 0.25);
    for (const QPointF& p : {p1, p2, p3, p4})
        d.point(p);
    d.point(P, true);
    d.label(p1, "1", 0, 12);
    d.label(p2, "2", 0, 12);
    d.label(p3, "3", -12, 0);
    d.label(p4, "4", 0, -12);
    d.label(P, "P", 4, 14, Qt::red);
}

} // namespace

IntersectionDiagram::IntersectionDiagram(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void IntersectionDiagram::setKind(int kind)
{
    kind_ = kind;
    update();
}

void IntersectionDiagram::setLineByDirection(bool byDirection)
{
    lineByDirection_ = byDirection;
    update();
}

void IntersectionDiagram::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Picture picture(painter, rect());
    switch (kind_) {
    case 1:
        twoPointsTwoDirections(picture);
        break;
    case 2:
        lineAndDirection(picture);
        break;
    case 3:
        perpendicularFoot(picture);
        break;
    case 4:
        parallelsThroughThreePoints(picture);
        break;
    case 6:
        circleAndLine(picture, lineByDirection_);
        break;
    case 7:
        tangentsFromAPoint(picture);
        break;
    case 8:
        circleAndCircle(picture);
        break;
    case 9:
        commonTangentsOfTwoCircles(picture);
        break;
    default:
        fourPoints(picture);
        break;
    }
}
