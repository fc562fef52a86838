#pragma once
// The diagram of an intersection kind: a fixed picture of the points, lines,
// circles and angles a kind asks for, with the letters of its fields, and the
// points it finds. Kinds as in the intersection catalogue: 1 two points and two
// directions, 2 a line and a point with a direction, 3 the foot of the
// perpendicular, 4 the parallels to a polyline, 5 two lines by two points, 6 a
// circle and a line, 7 the tangents from a point, 8 two circles, 9 the common
// tangents of two circles.

#include <QWidget>

class IntersectionDiagram : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int kind READ kind WRITE setKind)
public:
    explicit IntersectionDiagram(QWidget* parent = nullptr);

    int kind() const { return kind_; }
    void setKind(int kind);
    // Kind 6: the line given by point 1 and its direction angle rather than
    // by points 1 and 2.
    bool lineByDirection() const { return lineByDirection_; }
    void setLineByDirection(bool byDirection);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int kind_ = 5;
    bool lineByDirection_ = false;
};
