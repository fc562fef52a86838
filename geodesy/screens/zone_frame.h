#pragma once
// A zone frame: a zone list with the origin of the chosen zone beneath it
// ("B0：", "L0："). A form promotes a QGroupBox to it and gives it the number
// that its controls carry in their names, as the zone lists of a screen are
// numbered: Combo1, txtB1 and txtL1 for number 1.

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <memory>

namespace Ui {
class ZoneFrame;
}

class ZoneFrame : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int number READ number WRITE setNumber)
public:
    explicit ZoneFrame(QWidget* parent = nullptr);
    ~ZoneFrame() override;

    int number() const { return number_; }
    void setNumber(int number);

    QComboBox* list() const;
    // The origin latitude and longitude of the zone.
    QLineEdit* latitude() const;
    QLineEdit* longitude() const;

private:
    int number_ = 0;
    std::unique_ptr<Ui::ZoneFrame> ui;
};
