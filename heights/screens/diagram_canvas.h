#pragma once
// Drawing of the heights screens' diagrams: a picture laid out in a box of
// logical units, scaled to the widget with its shape kept and centred in it,
// with y growing downwards. Lines of the data in black, constructions in grey,
// what the screen computes in blue.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainterPath;
class QWidget;

namespace diagram {
inline const QColor kData(Qt::black);
inline const QColor kConstruction(120, 120, 120);
inline const QColor kResult(0, 70, 190);
} // namespace diagram

class DiagramCanvas {
public:
    DiagramCanvas(QWidget* widget, QSizeF box);

    // The pixel position of a point of the box.
    QPointF at(QPointF p) const;

    void line(QPointF a, QPointF b, const QColor& colour = diagram::kData, Qt::PenStyle style = Qt::SolidLine);
    // A path already in pixels (built with at()).
    void path(const QPainterPath& path, const QColor& colour);
    void dot(QPointF p, const QColor& colour = diagram::kData);
    // text placed at p as alignment says: Qt::AlignRight puts it left of p,
    // Qt::AlignBottom above it, the centre flags centre it on p.
    void label(QPointF p, const QString& text, Qt::Alignment alignment, const QColor& colour = diagram::kData);
    // A length from a to b: a line with arrow heads and text at its middle,
    // above it.
    void dimension(QPointF a, QPointF b, const QString& text, const QColor& colour = diagram::kData);
    // An arc of radius (box units) round centre from the direction startDeg
    // through spanDeg (degrees, counter-clockwise on the screen, 0 to the
    // right), with text beyond its middle.
    void angle(QPointF centre, double radius, double startDeg, double spanDeg, const QString& text,
               const QColor& colour = diagram::kResult);

private:
    // text placed at a pixel position as label() places it.
    void placeText(QPointF pixel, const QString& text, Qt::Alignment alignment, const QColor& colour);

    QPainter painter_;
    double scale_ = 1.0;
    QPointF origin_;
};
