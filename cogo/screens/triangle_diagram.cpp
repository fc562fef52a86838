#include "cogo/screens/triangle_diagram.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>

namespace {

// The parts given by the kind, and the others.
const QColor kGiven(0, 90, 200);
const QColor kOther(Qt::black);

} // namespace

TriangleDiagram::TriangleDiagram(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void TriangleDiagram::setKind(int kind)
{
    kind_ = kind;
    update();
}

void TriangleDiagram::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A scalene triangle in a box of 100 by 70 units, scaled to the widget:
    // A at the top, B at the lower left, C at the lower right.
    const double scale = std::min((width() - 24) / 100.0, (height() - 24) / 70.0);
    const QPointF origin = QPointF(rect().center()) - QPointF(50, 35) * scale;
    const auto at = [&](double x, double y) { return origin + QPointF(x, y) * scale; };
    const QPointF A = at(35, 0), B = at(0, 70), C = at(100, 70);

    const bool given[] = {
        kind_ == 1,                // side b
        kind_ == 1 || kind_ == 2,  // side c
        kind_ == 2 || kind_ == 3,  // angle B
        kind_ == 3,                // angle C
    };
    const auto side = [&](QPointF p, QPointF q, bool isGiven, const QString& name, QPointF away) {
        painter.setPen(QPen(isGiven ? kGiven : kOther, isGiven ? 2.0 : 1.2));
        painter.drawLine(p, q);
        painter.drawText(QRectF((p + q) / 2 + away - QPointF(10, 10), QSizeF(20, 20)), Qt::AlignCenter, name);
    };
    side(B, C, true, "a", QPointF(0, 10));
    side(C, A, given[0], "b", QPointF(9, -6));
    side(A, B, given[1], "c", QPointF(-9, -6));

    // The angle at a vertex between its two sides, drawn as an arc when given.
    const auto angle = [&](QPointF v, QPointF p, QPointF q, bool isGiven) {
        if (!isGiven)
            return;
        const double radius = 14;
        const double from = QLineF(v, p).angle(), to = QLineF(v, q).angle();
        double sweep = to - from;
        if (sweep < 0)
            sweep += 360;
        painter.setPen(QPen(kGiven, 1.5));
        painter.drawArc(QRectF(v - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
                        static_cast<int>(from * 16), static_cast<int>(sweep * 16));
    };
    angle(B, C, A, given[2]);
    angle(C, A, B, given[3]);

    const auto vertex = [&](QPointF v, const QString& name, QPointF away) {
        painter.setPen(kOther);
        painter.drawText(QRectF(v + away - QPointF(10, 10), QSizeF(20, 20)), Qt::AlignCenter, name);
    };
    vertex(A, "A", QPointF(0, -9));
    vertex(B, "B", QPointF(-9, 4));
    vertex(C, "C", QPointF(9, 4));
}
