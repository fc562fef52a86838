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
    const QPointF start(8, 82), ip(160, 22), end(312, 74);
    const QPointF bvc = start + (ip - start) * 0.5, evc = ip + (end - ip) * 0.5;
    DiagramCanvas canvas(this, QSizeF(320, 94));

    canvas.line(start, bvc);
    canvas.line(evc, end);
    canvas.line(bvc, ip, diagram::kConstruction, Qt::DashLine);
    canvas.line(ip, evc, diagram::kConstruction, Qt::DashLine);
    // The parabola tangent to both grades is the quadratic curve through their
    // meeting point.
    QPainterPath curve(canvas.at(bvc));
    curve.quadTo(canvas.at(ip), canvas.at(evc));
    canvas.path(curve, diagram::kResult);

    // The offset y of the curve below the grade line, at the IP where it is largest.
    const QPointF onCurve = (bvc + ip * 2 + evc) / 4;
    canvas.line(ip, onCurve, diagram::kResult);
    canvas.dot(onCurve, diagram::kResult);

    canvas.label(QPointF(50, 62), "i1", Qt::AlignBottom | Qt::AlignRight);
    canvas.label(QPointF(272, 56), "i2", Qt::AlignBottom | Qt::AlignLeft);
    canvas.label(ip - QPointF(0, 2), "IP", Qt::AlignBottom | Qt::AlignHCenter);
    canvas.label(QPointF(ip.x() - 3, (ip.y() + onCurve.y()) / 2), "y", Qt::AlignVCenter | Qt::AlignRight);
    canvas.label(onCurve + QPointF(0, 4), "計画高", Qt::AlignTop | Qt::AlignHCenter, diagram::kResult);
    canvas.dimension(QPointF(bvc.x(), 88), QPointF(evc.x(), 88), "VCL");
    canvas.line(bvc, QPointF(bvc.x(), 91), diagram::kConstruction, Qt::DotLine);
    canvas.line(evc, QPointF(evc.x(), 91), diagram::kConstruction, Qt::DotLine);
}
