#include "cogo/screens/resection_sketch.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace {

// The points in the sketch's box of 100 by 80 units.
const QPointF kKnown[] = {{14, 68}, {50, 10}, {86, 68}};
const QPointF kNewPoint(50, 48);
// Where a label stands from its point: the corner or side of the label (its
// anchor) at the point moved by an offset in pixels.
struct LabelPlace {
    Qt::Alignment anchor;
    QPointF offset;
};
const LabelPlace kKnownLabel[] = {
    {Qt::AlignRight | Qt::AlignTop, {6, 6}},      // below known point 1, towards the left
    {Qt::AlignLeft | Qt::AlignVCenter, {8, 0}},   // right of known point 2
    {Qt::AlignLeft | Qt::AlignTop, {-6, 6}},      // below known point 3, towards the right
};
// P's label below it, between its lines; above it where known point 2 is left out.
const LabelPlace kNewPointLabel{Qt::AlignHCenter | Qt::AlignTop, {0, 6}};
const LabelPlace kNewPointLabelTwoPoint{Qt::AlignHCenter | Qt::AlignBottom, {0, -6}};

// Moves label beside point as place says, inside an area of size.
void placeLabel(QLabel* label, QPointF point, const LabelPlace& place, QSize size)
{
    label->adjustSize();
    QPointF corner = point + place.offset;
    if (place.anchor & Qt::AlignRight)
        corner.rx() -= label->width();
    if (place.anchor & Qt::AlignHCenter)
        corner.rx() -= label->width() / 2.0;
    if (place.anchor & Qt::AlignVCenter)
        corner.ry() -= label->height() / 2.0;
    if (place.anchor & Qt::AlignBottom)
        corner.ry() -= label->height();
    label->move(std::clamp(qRound(corner.x()), 0, std::max(0, size.width() - label->width())),
                std::clamp(qRound(corner.y()), 0, std::max(0, size.height() - label->height())));
}

const QColor kSight(0, 90, 200);
const QColor kKnownLine(Qt::black);

} // namespace

ResectionSketch::ResectionSketch(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    const char* const names[] = {"lblK1", "lblK2", "lblK3"};
    const char* const texts[] = {"既知点１", "既知点２", "既知点３"};
    for (int i = 0; i < 3; ++i) {
        labels_[i] = new QLabel(QString::fromUtf8(texts[i]), this);
        labels_[i]->setObjectName(names[i]);
    }
    newPoint_ = new QLabel(QStringLiteral("新点Ｐ"), this);
    newPoint_->setObjectName("lblP");
    newPoint_->setStyleSheet("color: red");
}

void ResectionSketch::setThreePoint(bool threePoint)
{
    threePoint_ = threePoint;
    labels_[1]->setVisible(threePoint);
    labels_[2]->setText(threePoint ? QStringLiteral("既知点３") : QStringLiteral("既知点２"));
    placeLabels();
    update();
}

QPointF ResectionSketch::at(QPointF unit) const
{
    const double scale = std::min((width() - 16) / 100.0, (height() - 24) / 80.0);
    return QPointF(rect().center()) + (unit - QPointF(50, 40)) * scale;
}

void ResectionSketch::resizeEvent(QResizeEvent*) { placeLabels(); }

void ResectionSketch::placeLabels()
{
    for (int i = 0; i < 3; ++i)
        placeLabel(labels_[i], at(kKnown[i]), kKnownLabel[i], size());
    placeLabel(newPoint_, at(kNewPoint), threePoint_ ? kNewPointLabel : kNewPointLabelTwoPoint, size());
}

void ResectionSketch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF P = at(kNewPoint);
    const QPointF K[] = {at(kKnown[0]), at(kKnown[1]), at(kKnown[2])};

    painter.setPen(QPen(kKnownLine, 1.5));
    if (threePoint_) {
        painter.drawLine(K[0], K[1]);
        painter.drawLine(K[1], K[2]);
    } else {
        painter.drawLine(K[0], K[2]);
    }
    painter.setPen(QPen(kSight, 1.2, Qt::DashLine));
    for (int i = 0; i < 3; ++i)
        if (threePoint_ || i != 1)
            painter.drawLine(P, K[i]);

    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    for (int i = 0; i < 3; ++i)
        if (threePoint_ || i != 1)
            painter.drawEllipse(K[i], 4, 4);
    painter.setPen(QPen(Qt::red, 1.5));
    painter.setBrush(Qt::red);
    painter.drawEllipse(P, 4, 4);
}
