#pragma once
// "中心線の要素": the elements of the curve at an intersection point (IP) of
// two straights, for five types of curve, from the intersection angle IA and
// the radius or clothoid parameters. The results open in a window of their
// own, frmRD_YousoTan for the simple curve and frmRD_YousoKuro for the
// clothoid curves; each calculation takes the next IP number.

#include "core/screens/calc_screen.h"

#include <cstdint>
#include <memory>

namespace Ui {
class frmRD_YousoData;
}

class frmRD_YousoData : public CalcScreen {
    Q_OBJECT
public:
    explicit frmRD_YousoData(QWidget* parent = nullptr);
    ~frmRD_YousoData() override;

    // The IP number the next calculation shows (for tests: the counter is
    // 16-bit, and the increase beyond 32767 is an overflow).
    int16_t IPNo() const { return IPNo_; }
    void setIPNo(int16_t IPNo) { IPNo_ = IPNo; }

private:
    // The curve types of the frame "曲線の型".
    enum class Type { Simple = 1, StandardSymmetric, StandardAsymmetric, ConvexSymmetric, ConvexAsymmetric };

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    // A clothoid type chosen: its fields, and the data cleared.
    void clothoidTypeChosen(Type type);
    // The type's fields and captions, both result windows closed.
    void applyType(Type type);
    QWidget* txtIA_Enter() const;
    QWidget* txtA1_Enter() const;
    QWidget* txtR_Enter() const;
    void cmdStart_Click();
    void cmdClear_Click();

    // The elements of the chosen type shown in its result window.
    void showSimpleCurve(double IA);
    void showClothoidCurve(double IA);

    void DataClear() override;
    // Closing the screen, by "終了" or otherwise, closes its result windows.
    void closeEvent(QCloseEvent* event) override;
    // Closes both result windows.
    void YousoKekkaClose();
    // The result window named name, opened (or brought forward) with its
    // "CAN" giving the focus back to IA; nullptr outside a main window.
    template <typename Window>
    Window* resultWindow(const char* name);
    // "CAN" of a result window: this screen forward, the focus in IA.
    void backToIA();

    Type type_ = Type::Simple;
    int16_t IPNo_ = 1;
    std::unique_ptr<Ui::frmRD_YousoData> ui;
};
