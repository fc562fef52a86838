/*
 * On each paint event, takes the widget's current size and finds the largest uniform scale at
 * which the box fits inside the margins. It then shifts the painter so the box is centred and
 * hands painter, box and scale to the subclass's draw() through a Sketch.
 */
#include "heights/screens/fitted_sketch.h"

#include "core/screens/sketch.h"

#include <QPainter>
#include <algorithm>

namespace {
constexpr double kMargin = 4.0; // pixels left free round the picture
} // namespace

FittedSketch::FittedSketch(QSizeF box, QWidget* parent) : QWidget(parent), box_(box)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void FittedSketch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const double scale = std::min(area.width() / box_.width(), area.height() / box_.height());
    painter.translate(area.center() - QPointF(box_.width(), box_.height()) * (scale / 2));
    Sketch sketch(painter, box_, scale);
    draw(sketch);
}
