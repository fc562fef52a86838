#pragma once
// A diagram on a screen: a sketch (core/screens/sketch.h) laid out in a box of
// sketch units, scaled to the widget with its shape kept and centred in it.

#include <QSizeF>
#include <QWidget>

class Sketch;

class FittedSketch : public QWidget {
    Q_OBJECT
protected:
    FittedSketch(QSizeF box, QWidget* parent);

    // Draws the picture in the box's units.
    virtual void draw(Sketch& sketch) const = 0;

    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF box_;
};
