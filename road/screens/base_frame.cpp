/*
 * Wraps the designer form of the base point frame: accessors hand out its fields, showKind records
 * the element kind and sets what the frame shows, and firstField, requiredFields and kitenYouso
 * read that recorded kind, so showKind must run before them or they act as for a straight.
 */
#include "road/screens/base_frame.h"
#include "ui_base_frame.h"

#include "core/screens/calc_screen.h"
#include "road/screens/element_kind.h"

BaseFrame::BaseFrame(QWidget* parent) : QGroupBox(parent), ui(std::make_unique<Ui::BaseFrame>())
{
    ui->setupUi(this);
}

BaseFrame::~BaseFrame() = default;

QString BaseFrame::hint() const { return ui->lblKaku->text(); }

void BaseFrame::setHint(const QString& hint) { ui->lblKaku->setText(hint); }

QLineEdit* BaseFrame::txtR() const { return ui->txtR; }
QLineEdit* BaseFrame::txtBCTD() const { return ui->txtBCTD; }
QLineEdit* BaseFrame::txtBCX() const { return ui->txtBCX; }
QLineEdit* BaseFrame::txtBCY() const { return ui->txtBCY; }
QLineEdit* BaseFrame::txtBCT() const { return ui->txtBCT; }
QPushButton* BaseFrame::cmdBCClear() const { return ui->cmdBCClear; }

void BaseFrame::showKind(Youso kind)
{
    kind_ = kind;
    // Only a straight hides the radius label, the field and the sign rule; either curve kind shows
    // all three.
    const bool curve = kind != Youso::Tyokusen;
    for (QWidget* w : {static_cast<QWidget*>(ui->lblBCR), static_cast<QWidget*>(ui->txtR),
                       static_cast<QWidget*>(ui->lblBCMawari)})
        w->setVisible(curve);
    if (curve) {
        ui->lblBCR->setText(kind == Youso::Tankyoku ? "半径（±Ｒ）：" : "パラメータ（±Ａ）：");
        ui->lblBCMawari->setText(turningRule(kind));
    }
}

void BaseFrame::clearFields()
{
    for (QLineEdit* field : {ui->txtR, ui->txtBCTD, ui->txtBCX, ui->txtBCY, ui->txtBCT})
        field->clear();
}

// A straight has no radius field shown, so the focus starts at the chainage.
QLineEdit* BaseFrame::firstField() const { return kind_ == Youso::Tyokusen ? ui->txtBCTD : ui->txtR; }

std::vector<std::pair<QLineEdit*, QString>> BaseFrame::requiredFields() const
{
    std::vector<std::pair<QLineEdit*, QString>> fields;
    // A straight adds no radius entry, so its list starts with the chainage; the base point name
    // follows the kind, e.g. ＫＡ for a clothoid.
    if (kind_ == Youso::Tankyoku)
        fields.emplace_back(ui->txtR, "単曲線の±半径を入力してください。");
    else if (kind_ == Youso::Kurosoido)
        fields.emplace_back(ui->txtR, "クロソイド曲線の±パラメータを入力してください。");
    const QString name = basePointName(kind_);
    fields.emplace_back(ui->txtBCTD, name + "の追加距離を入力してください。");
    fields.emplace_back(ui->txtBCX, name + "のＸ座標を入力してください。");
    fields.emplace_back(ui->txtBCY, name + "のＹ座標を入力してください。");
    fields.emplace_back(ui->txtBCT, name + "の接線方向角を入力してください。");
    return fields;
}

KitenYouso BaseFrame::kitenYouso() const
{
    KitenYouso base;
    base.kind = kind_;
    // A straight's radius is 0 rather than read from txtR, which is hidden for it.
    base.R = kind_ == Youso::Tyokusen ? 0.0 : fieldValue(ui->txtR);
    base.TD = fieldValue(ui->txtBCTD);
    base.X = fieldValue(ui->txtBCX);
    base.Y = fieldValue(ui->txtBCY);
    base.T = fieldDegrees(ui->txtBCT);
    return base;
}
