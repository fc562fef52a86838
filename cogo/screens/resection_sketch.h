#pragma once
// The sketch of the resection: the new point P inside the triangle of the
// known points 1, 2 and 3, which follow each other clockwise as seen from P,
// with the lines of sight from P and the lines between the known points. The
// two-point method leaves out known point 2 and its lines, joins the other
// two and labels the third point as the second ("既知点２"). The labels of the points (lblK1, lblK2, lblK3 and "新点Ｐ") are
// children of the sketch, placed beside their points.

#include <QWidget>

class QLabel;

class ResectionSketch : public QWidget {
    Q_OBJECT
public:
    explicit ResectionSketch(QWidget* parent = nullptr);

    void setThreePoint(bool threePoint);
    bool threePoint() const { return threePoint_; }
    // The label of known point n (1 to 3).
    QLabel* knownPointLabel(int n) const { return labels_[n - 1]; }

    QSize sizeHint() const override { return {170, 150}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The point (x, y) of the sketch's box of 100 by 80 units in pixels.
    QPointF at(QPointF unit) const;
    void placeLabels();

    bool threePoint_ = true;
    QLabel* labels_[3];
    QLabel* newPoint_;
};
