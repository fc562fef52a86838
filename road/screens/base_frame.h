#pragma once
// The frame of the base point of a centreline element ("基点の要素"): the
// signed radius or parameter (txtR), the chainage, the coordinates and the
// tangent direction in d.mmss, the turning sign rule, the angle hint and
// "クリア". A form promotes a QGroupBox named fraBC to it and gives it its hint.

#include "road/KitenYouso.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <utility>
#include <vector>

namespace Ui {
class BaseFrame;
}

class BaseFrame : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)
public:
    explicit BaseFrame(QWidget* parent = nullptr);
    ~BaseFrame() override;

    QString hint() const;
    void setHint(const QString& hint);

    QLineEdit* txtR() const;
    QLineEdit* txtBCTD() const;
    QLineEdit* txtBCX() const;
    QLineEdit* txtBCY() const;
    QLineEdit* txtBCT() const;
    QPushButton* cmdBCClear() const;

    // The fields of an element of kind: a straight has no radius and no sign
    // rule; a circular curve takes "半径（±Ｒ）：" with the rule of R, a
    // clothoid "パラメータ（±Ａ）：" with the rule of A.
    void showKind(Youso kind);
    // Empties the five fields.
    void clearFields();
    // The first field of the kind: the radius or parameter, else the chainage.
    QLineEdit* firstField() const;

    // The empty fields of the kind, in the order they are checked, with the
    // message each shows.
    std::vector<std::pair<QLineEdit*, QString>> requiredFields() const;

    // The base point typed, its direction turned into decimal degrees.
    KitenYouso kitenYouso() const;

private:
    std::unique_ptr<Ui::BaseFrame> ui;
    Youso kind_ = Youso::Tyokusen;
};
