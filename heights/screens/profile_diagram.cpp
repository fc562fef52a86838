#include "heights/screens/profile_diagram.h"

#include "heights/screens/diagram_canvas.h"

#include <QPainterPath>

ProfileDiagram::ProfileDiagram(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void ProfileDiagram::paintEvent(QPaintEvent*)
{
    // A crest: grade i1 rises to the IP, grade i2 falls from it; the curve
    // runs from half the curve length before the IP to half after it.
    const QPointF start(8, 78), ip(100, 22), end(192, 70);
    const QPointF bvc = start + (ip - start) * 0.5, evc = ip + (end - ip) * 0.5;
    DiagramCanvas canvas(this, QSizeF(200, 100));

    canvas.line(start, bvc);
    canvas.line(evc, end);
    canvas.line(bvc, ip, diagram::kConstruction, Qt::DashLine);
    canvas.line(ip, evc, diagram::kConstruction, Qt::DashLine);
    // The parabola tangent to both grades is the quadratic curve through their
    // meeting point.
    QPainterPath curve(canvas.at(bvc));
    curve.quadTo(canvas.at(ip), canvas.at(evc));
    canvas.path(curve, diagram::kResult);

    // The offset y at a point of the curve, a quarter of the way along it.
    const double t = 0.3;
    const QPointF onGrade = bvc + (ip - bvc) * (2 * t);
    const QPointF onCurve = bvc * ((1 - t) * (1 - t)) + ip * (2 * t * (1 - t)) + evc * (t * t);
    canvas.line(QPointF(onGrade.x(), onGrade.y()), QPointF(onGrade.x(), onCurve.y()), diagram::kResult);
    canvas.dot(onCurve, diagram::kResult);

    canvas.label(QPointF(30, 56), "i1", Qt::AlignBottom | Qt::AlignRight);
    canvas.label(QPointF(172, 52), "i2", Qt::AlignBottom | Qt::AlignLeft);
    canvas.label(ip - QPointF(0, 3), "IP", Qt::AlignBottom | Qt::AlignHCenter);
    canvas.label(QPointF(onGrade.x() - 2, (onGrade.y() + onCurve.y()) / 2), "y", Qt::AlignVCenter | Qt::AlignRight);
    canvas.label(onCurve + QPointF(2, 4), "計画高", Qt::AlignTop | Qt::AlignLeft, diagram::kResult);
    canvas.dimension(QPointF(bvc.x(), 92), QPointF(evc.x(), 92), "VCL");
    canvas.line(bvc, QPointF(bvc.x(), 95), diagram::kConstruction, Qt::DotLine);
    canvas.line(evc, QPointF(evc.x(), 95), diagram::kConstruction, Qt::DotLine);
}
