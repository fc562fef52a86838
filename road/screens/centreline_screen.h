#pragma once
// The base of the centreline screens that take one element's base point in
// the frame fraBC: the kind they were opened with (KeisanSyurui, kept while
// the screen stays open), the decimals "３位"/"６位" set to 3 when the screen
// opens, and "終了", which writes kind 0 and closes the screen with its
// diagram.

#include "core/screens/calc_screen.h"
#include "road/KitenYouso.h"

#include <QString>
#include <utility>
#include <vector>

class BaseFrame;
class QAbstractButton;

class CentrelineScreen : public CalcScreen {
    Q_OBJECT
protected:
    // The kind comes from KeisanSyurui: 2 a circular curve, 3 a clothoid, any
    // other number a straight.
    explicit CentrelineScreen(QWidget* parent = nullptr);

    Youso kind() const { return kind_; }

    // Form_Load's common part: the base frame shown for the kind, KeisanKeta
    // = 3 with Option3 chosen, the option buttons and "終了" connected.
    void loadCommon(BaseFrame* fraBC, QAbstractButton* Option3, QAbstractButton* Option6, QAbstractButton* cmdEND);

    // The fields in order, each with the message it shows when empty: false
    // after the message of the first empty one (error icon, title "エラー"),
    // with the focus on it.
    bool requireFilled(const std::vector<std::pair<QLineEdit*, QString>>& fields);

private:
    void Option3_Click();
    void Option6_Click();
    void cmdEND_Click();

    Youso kind_;
    BaseFrame* fraBC_ = nullptr;
};
