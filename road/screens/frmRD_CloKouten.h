#pragma once
// "ｸﾛｿｲﾄﾞ曲線の交点計算": where a clothoid, from its KA to its KE, meets a
// straight line, a circle or a second clothoid, as the kind sub-menu chose
// (KeisanSyurui, kept while the screen is open). "計算開始" checks the fields
// of the kind, runs the calculation with its progress bar (circle and second
// clothoid), and shows the result list in the result window beside the
// screen.

#include "core/screens/calc_screen.h"
#include "road/bas_RD_CloKoutenKeisan.h"

#include <QElapsedTimer>
#include <memory>
#include <vector>

namespace Ui {
class frmRD_CloKouten;
}

class frmRD_CloKouten : public CalcScreen {
    Q_OBJECT
public:
    explicit frmRD_CloKouten(QWidget* parent = nullptr);
    ~frmRD_CloKouten() override;

private:
    void Form_Load();
    void Option3_Click();
    void Option6_Click();
    QWidget* txtKA1R_Enter() const;
    void cmdKeisan_Click();
    void cmdEND_Click();
    // The "クリア" of a frame: its fields emptied, the focus to its first.
    void clearFrame(std::initializer_list<QLineEdit*> fields);

    // The fields of the kind checked in order: the first empty one gets its
    // message and the focus. False when one is empty.
    bool checkFields();
    CloKoutenTable readTable() const;
    // Reads the fields, refuses values that define nothing (the message and
    // the focus), and calculates with the progress bar of the search; false
    // when the values were refused.
    bool Keisan(std::vector<std::string>& lines);
    // The field of a value that defines nothing.
    QLineEdit* fieldOf(CloKoutenFault fault) const;
    void showProgress(int16_t W);
    // The result list in the result window, opened to the right of the screen.
    void showResults(const std::vector<std::string>& lines);

    CloKoutenKind kind_;
    std::unique_ptr<Ui::frmRD_CloKouten> ui;
    QElapsedTimer sincePaint_;
};
