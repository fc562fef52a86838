#pragma once
// "中心線 単曲線要素": the elements of a simple curve at an IP, display only.

#include "road/screens/element_result_window.h"

#include <cstdint>
#include <memory>

struct SimpleCurveElements;

namespace Ui {
class frmRD_YousoTan;
}

class frmRD_YousoTan : public ElementResultWindow {
    Q_OBJECT
public:
    explicit frmRD_YousoTan(QWidget* parent = nullptr);
    ~frmRD_YousoTan() override;

    // The elements of the curve at IP number IPNo: its angle IA (degrees),
    // radius R and the elements e.
    void showElements(int16_t IPNo, double IA, double R, const SimpleCurveElements& e);

private:
    std::unique_ptr<Ui::frmRD_YousoTan> ui;
};
