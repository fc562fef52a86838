#pragma once
// The diagram of the profile screen: the grades i1 and i2 meeting at the
// intersection point IP, the vertical curve of length VCL between them, and
// at a point on the curve its offset y from the grade line and its planned
// height.

#include <QWidget>

class ProfileDiagram : public QWidget {
    Q_OBJECT
public:
    explicit ProfileDiagram(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
