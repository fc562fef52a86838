/*
 * Maps a picture laid out in box units onto a widget and draws it with one QPainter held for the
 * canvas's life. The constructor fixes one scale and an origin that centres the box. Each drawing
 * call maps its points through at(), sets its own pen and brush, and paints. label, dimension and
 * angle all place their text through placeText.
 */
#include "heights/screens/diagram_canvas.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
constexpr double kMargin = 4.0;  // pixels left free round the picture
constexpr double kArrow = 5.0;   // length of an arrow head, pixels
} // namespace

DiagramCanvas::DiagramCanvas(QWidget* widget, QSizeF box) : painter_(widget)
{
    const QRectF area = QRectF(widget->rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // The smaller ratio keeps the box's shape: a 392 by 192 area with a 196 by 96 box gives min(2,
    // 2) = 2, while a 392 by 96 area gives min(2, 1) = 1 and leaves room at the sides.
    scale_ = std::min(area.width() / box.width(), area.height() / box.height());
    origin_ = area.center() - QPointF(box.width(), box.height()) * (scale_ / 2);
    painter_.setRenderHint(QPainter::Antialiasing);
}

QPointF DiagramCanvas::at(QPointF p) const { return origin_ + p * scale_; }

void DiagramCanvas::line(QPointF a, QPointF b, const QColor& colour, Qt::PenStyle style)
{
    painter_.setPen(QPen(colour, 1.3, style));
    painter_.drawLine(at(a), at(b));
}

void DiagramCanvas::path(const QPainterPath& path, const QColor& colour)
{
    painter_.setPen(QPen(colour, 1.6));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

void DiagramCanvas::dot(QPointF p, const QColor& colour)
{
    painter_.setPen(QPen(colour, 1.2));
    painter_.setBrush(colour);
    painter_.drawEllipse(at(p), 2.5, 2.5);
    // The brush is cleared again so its fill does not carry over to later shapes drawn with this
    // painter.
    painter_.setBrush(Qt::NoBrush);
}

void DiagramCanvas::label(QPointF p, const QString& text, Qt::Alignment alignment, const QColor& colour)
{
    placeText(at(p), text, alignment, colour);
}

void DiagramCanvas::placeText(QPointF pixel, const QString& text, Qt::Alignment alignment, const QColor& colour)
{
    const QSizeF size = QFontMetricsF(painter_.font()).size(Qt::TextSingleLine, text);
    QPointF topLeft = pixel;
    if (alignment & Qt::AlignRight)
        topLeft.rx() -= size.width();
    else if (alignment & Qt::AlignHCenter)
        topLeft.rx() -= size.width() / 2;
    if (alignment & Qt::AlignBottom)
        topLeft.ry() -= size.height();
    else if (alignment & Qt::AlignVCenter)
        topLeft.ry() -= size.height() / 2;
    painter_.setPen(colour);
    painter_.drawText(QRectF(topLeft, size), Qt::AlignCenter, text);
}

void DiagramCanvas::dimension(QPointF a, QPointF b, const QString& text, const QColor& colour)
{
    const QPointF pa = at(a), pb = at(b);
    painter_.setPen(QPen(colour, 1.0));
    painter_.drawLine(pa, pb);
    const QLineF along(pa, pb);
    for (const auto& [tip, towards] : {std::pair{pa, along.angle() + 180.0}, std::pair{pb, along.angle()}}) {
        for (const double side : {-25.0, 25.0}) {
            // Each head is two strokes of kArrow pixels running from the tip back toward the line,
            // 25 degrees either side of it.
            const QLineF head = QLineF::fromPolar(kArrow, towards + 180.0 + side).translated(tip);
            painter_.drawLine(head);
        }
    }
    label((a + b) / 2, text, Qt::AlignBottom | Qt::AlignHCenter, colour);
}

void DiagramCanvas::angle(QPointF centre, double radius, double startDeg, double spanDeg, const QString& text,
                          const QColor& colour)
{
    const double r = radius * scale_;
    const QPointF c = at(centre);
    painter_.setPen(QPen(colour, 1.2));
    // QPainter takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock,
    // hence the factor 16; the radius scales with the box.
    painter_.drawArc(QRectF(c - QPointF(r, r), QSizeF(2 * r, 2 * r)), static_cast<int>(std::lround(startDeg * 16)),
                     static_cast<int>(std::lround(spanDeg * 16)));
    // The text sits 8 pixels, not box units, beyond the arc in its middle direction.
    const QLineF middle = QLineF::fromPolar(r + 8.0, startDeg + spanDeg / 2).translated(c);
    placeText(middle.p2(), text, Qt::AlignCenter, colour);
}
