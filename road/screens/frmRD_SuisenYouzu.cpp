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
    setSketchSize(ElementSketch::sketchSize(elementKind(kind())));
}

void frmRD_SuisenYouzu::drawSketch(Sketch& sketch) const
{
    const ElementSketch element(sketch, elementKind(kind()));
    element.drawElement();
    const QPointF foot = element.point(kL);
    const QPointF arbitrary = element.beside(kL, kW);
    element.tangentLine(kL, 30.0, 30.0);
    sketch.line(arbitrary, foot, Sketch::Stroke::Constructed);
    sketch.rightAngle(foot, element.point(kL + 30.0), arbitrary);
    // The offset beside the perpendicular, behind it along the element.
    const QPointF back = Sketch::towards({}, element.tangent(kL), -16.0);
    sketch.dimension(QPolygonF{foot + back, arbitrary + back}, "Ｗ", -10, 0);
    sketch.point(arbitrary);
    sketch.label(arbitrary, "任意点", 0, 16);
    sketch.point(foot, true);
    sketch.label(element.beside(kL, -16.0), "Ｐ");
    element.notes("Ｒ ： 右側   Ｌ ： 左側");
}
