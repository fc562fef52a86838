#include "cogo/screens/intersection_diagram.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// The lines given by the points, and those the computation constructs (the
// direction angles, the parallels, the perpendicular).
const QColor kLine(Qt::black);
const QColor kConstructed(0, 90, 200);

// Each picture is drawn in a box of 200 by 100 units, north up and east to
// the right, scaled to the widget and centred in it.
class Picture {
public:
    Picture(QPainter& painter, const QRect& area) : painter_(painter)
    {
        constexpr int kMargin = 4;
        scale_ = std::min((area.width() - 2 * kMargin) / 200.0, (area.height() - 2 * kMargin) / 100.0);
        origin_ = QPointF(area.center()) - QPointF(100, 50) * scale_;
        painter_.setRenderHint(QPainter::Antialiasing);
    }

    QPointF at(QPointF p) const { return origin_ + p * scale_; }

    // A line from a to b, drawn on past b by the fraction beyond of its length.
    void line(QPointF a, QPointF b, const QColor& colour, Qt::PenStyle style = Qt::SolidLine, double beyond = 0.0)
    {
        painter_.setPen(QPen(colour, 1.5, style));
        painter_.drawLine(at(a), at(b + (b - a) * beyond));
    }

    // A point of the input, or the point found (filled red).
    void point(QPointF p, bool found = false)
    {
        painter_.setPen(QPen(found ? Qt::red : Qt::black, 1.5));
        painter_.setBrush(found ? QBrush(Qt::red) : QBrush(Qt::white));
        painter_.drawEllipse(at(p), 3.5, 3.5);
        painter_.setBrush(Qt::NoBrush);
    }

    // text centred at p moved by (dx, dy) pixels.
    void label(QPointF p, const QString& text, double dx, double dy, const QColor& colour = Qt::black)
    {
        painter_.setPen(colour);
        const QPointF centre = at(p) + QPointF(dx, dy);
        painter_.drawText(QRectF(centre - QPointF(20, 10), QSizeF(40, 20)), Qt::AlignCenter, text);
    }

    // A direction angle at p: the north line and the arc clockwise from north
    // to the direction towards `to`, named by text.
    void direction(QPointF p, QPointF to, const QString& text)
    {
        line(p, p - QPointF(0, 22), kConstructed, Qt::DashLine);
        const double radius = 12 * scale_;
        const double towards = QLineF(at(p), at(to)).angle(); // counter-clockwise from east
        double sweep = towards - 90.0;
        if (sweep > 0)
            sweep -= 360.0;
        painter_.setPen(QPen(kConstructed, 1.2));
        painter_.drawArc(QRectF(at(p) - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), 90 * 16,
                         static_cast<int>(sweep * 16));
        const QLineF middle = QLineF::fromPolar(radius + 10, 90.0 + sweep / 2).translated(at(p));
        painter_.setPen(kConstructed);
        painter_.drawText(QRectF(middle.p2() - QPointF(20, 10), QSizeF(40, 20)), Qt::AlignCenter, text);
    }

    // An offset between two parallel lines, from a to b, named by text.
    void offset(QPointF a, QPointF b, const QString& text, double dx, double dy)
    {
        const QColor green(0, 120, 0);
        line(a, b, green);
        for (const QPointF& end : {a, b}) {
            painter_.setPen(QPen(green, 1.5));
            painter_.drawEllipse(at(end), 1.5, 1.5);
        }
        label((a + b) / 2, text, dx, dy, green);
    }

    // The mark of a right angle at corner between the directions to a and b.
    void rightAngle(QPointF corner, QPointF a, QPointF b)
    {
        const QPointF u = (a - corner) / QLineF(a, corner).length() * 6;
        const QPointF v = (b - corner) / QLineF(b, corner).length() * 6;
        painter_.setPen(QPen(Qt::black, 1));
        QPainterPath mark(at(corner + u));
        mark.lineTo(at(corner + u + v));
        mark.lineTo(at(corner + v));
        painter_.drawPath(mark);
    }

private:
    QPainter& painter_;
    double scale_ = 1.0;
    QPointF origin_;
};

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
    default:
        fourPoints(picture);
        break;
    }
}
