#pragma once
// A diagram window ("要図") beside a calculation screen: a sketch of the kind
// the screen was opened with, showing what the surveyor types and what the
// screen finds. The window takes its kind from KeisanSyurui when it opens,
// sizes itself to the sketch of that kind, never takes the focus (its screen
// keeps the focus and stays in front), and closes with its screen.

#include <QWidget>
#include <cstdint>

class Sketch;

class DiagramWindow : public QWidget {
    Q_OBJECT
public:
    // The kind whose sketch the window shows.
    int16_t kind() const { return kind_; }

    // Makes this window the diagram of screen: screen becomes the active
    // window again, in front, and this window closes when screen closes.
    void accompany(QWidget* screen);

protected:
    // name of the window; its caption is the registry's.
    DiagramWindow(const char* name, QWidget* parent = nullptr);

    // The window fits a sketch of size in sketch units (see Sketch).
    void setSketchSize(QSize size);

    // Draws the sketch of kind().
    virtual void drawSketch(Sketch& sketch) const = 0;

    void paintEvent(QPaintEvent* event) override;

private:
    int16_t kind_;
    QSize sketchSize_;
};
