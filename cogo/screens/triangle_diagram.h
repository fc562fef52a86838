#pragma once
// The diagram of the triangle solution: the vertices A, B, C and the sides a,
// b, c opposite them, with the three parts the chosen kind asks for in the
// colour of input (1 the three sides, 2 the sides a and c with the angle B,
// 3 the side a with the angles B and C).

#include <QWidget>

class TriangleDiagram : public QWidget {
    Q_OBJECT
public:
    explicit TriangleDiagram(QWidget* parent = nullptr);

    int kind() const { return kind_; }
    void setKind(int kind);

    QSize sizeHint() const override { return {120, 90}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int kind_ = 1;
};
