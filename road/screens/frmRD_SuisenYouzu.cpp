#include "road/screens/frmRD_SuisenYouzu.h"

#include "core/screens/sketch.h"
#include "road/screens/element_kind.h"
#include "road/screens/element_sketch.h"

namespace {

// The distance of the foot from the base point and the offset of the
// arbitrary point, in sketch units.
constexpr double kL = 150.0;
constexpr double kW = 60.0;

} // namespace

frmRD_SuisenYouzu::frmRD_SuisenYouzu(QWidget* parent) : DiagramWindow("frmRD_SuisenYouzu", parent)
{
    setSketchSize(elementKind(kind()) == Youso::Tyokusen ? QSize(380, 260) : QSize(400, 290));
}

void frmRD_SuisenYouzu::drawSketch(Sketch& sketch) const
{
    const Youso youso = elementKind(kind());
    const ElementSketch element(sketch, sketchElement(youso));
    QString rules = "Ｒ ： 右側   Ｌ ： 左側";
    switch (youso) {
    case Youso::Tyokusen:
        element.draw(-40.0, 250.0);
        break;
    case Youso::Tankyoku:
        element.tangentLine(0.0, 60.0, 0.0);
        element.draw(0.0, 230.0);
        rules = "＋Ｒ ： 右回り  －Ｒ ： 左回り\n" + rules;
        break;
    case Youso::Kurosoido:
        element.tangentLine(0.0, 60.0, 60.0);
        element.draw(0.0, 230.0);
        rules = "＋Ａ ： 右回り  －Ａ ： 左回り\n" + rules;
        break;
    }
    element.basePoint(basePointName(youso));
    const QPointF foot = element.point(kL);
    const QPointF arbitrary = element.beside(kL, kW);
    element.tangentLine(kL, 30.0, 30.0);
    sketch.line(arbitrary, foot, Sketch::Stroke::Constructed);
    sketch.rightAngle(foot, element.point(kL + 30.0), arbitrary);
    sketch.dimension(element.beside(kL - 14.0, 4.0), element.beside(kL - 14.0, kW), "Ｗ", -10, -12);
    sketch.point(arbitrary);
    sketch.label(arbitrary, "任意点", 0, 16);
    sketch.point(foot, true);
    sketch.label(element.beside(kL, -16.0), "Ｐ", 0, 0);
    sketch.note({8, 6}, rules);
}
