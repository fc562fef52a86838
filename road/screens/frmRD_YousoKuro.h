#pragma once
// "中心線 クロソイド曲線要素": the elements of a clothoid curve at an IP,
// display only: clothoid 1 (the entry side, "n-1") and clothoid 2 (the exit
// side, "n-2") side by side, and the values of the whole curve across both.

#include "road/screens/element_result_window.h"

#include <cstdint>
#include <memory>

struct ClothoidCurveElements;

namespace Ui {
class frmRD_YousoKuro;
}

class frmRD_YousoKuro : public ElementResultWindow {
    Q_OBJECT
public:
    explicit frmRD_YousoKuro(QWidget* parent = nullptr);
    ~frmRD_YousoKuro() override;

    // The elements e of the curve at IP number IPNo, whose angle is IA (degrees).
    void showElements(int16_t IPNo, double IA, const ClothoidCurveElements& e);

private:
    std::unique_ptr<Ui::frmRD_YousoKuro> ui;
};
