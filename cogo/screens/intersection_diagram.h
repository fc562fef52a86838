#pragma once
// The diagram of an intersection kind: a fixed picture of the points, lines and
// angles a kind asks for, with the letters of its fields, and the point P it
// finds. Kinds as in the intersection catalogue: 1 two points and two
// directions, 2 a line and a point with a direction, 3 the foot of the
// perpendicular, 4 the parallels to a polyline, 5 two lines by two points.

#include <QWidget>

class IntersectionDiagram : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int kind READ kind WRITE setKind)
public:
    explicit IntersectionDiagram(QWidget* parent = nullptr);

    int kind() const { return kind_; }
    void setKind(int kind);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int kind_ = 5;
};
