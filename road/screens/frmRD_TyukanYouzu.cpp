#include "road/screens/frmRD_TyukanYouzu.h"

#include "core/screens/sketch.h"
#include "road/TankyokuTen.h"
#include "road/screens/element_kind.h"
#include "road/screens/element_sketch.h"

namespace {

// The distance of the intermediate point from the base point, in sketch units.
constexpr double kL = 170.0;

} // namespace

frmRD_TyukanYouzu::frmRD_TyukanYouzu(QWidget* parent) : DiagramWindow("frmRD_TyukanYouzu", parent)
{
    setSketchSize(ElementSketch::sketchSize(elementKind(kind())));
}

void frmRD_TyukanYouzu::drawSketch(Sketch& sketch) const
{
    const Youso youso = elementKind(kind());
    const ElementSketch element(sketch, youso);
    element.drawElement();
    if (youso == Youso::Tankyoku) {
        const KitenYouso& base = element.base();
        double a = 0.0, CX = 0.0, CY = 0.0;
        TankyokuCentre(base.R, base.X, base.Y, base.T, a, CX, CY);
        sketch.line(sketchPoint(CX, CY), element.point(kL), Sketch::Stroke::Constructed);
        sketch.label(element.beside(kL, 45.0), "Ｒ", 10, 0, Sketch::Stroke::Constructed);
    } else if (youso == Youso::Kurosoido) {
        // The radius at the point, towards the turning side.
        sketch.line(element.point(kL), element.beside(kL, 55.0), Sketch::Stroke::Constructed);
        sketch.label(element.beside(kL, 40.0), "Ｒ", 10, 0, Sketch::Stroke::Constructed);
    }
    sketch.dimension(element.besideLine(0.0, kL, -20.0), "＋Ｌ", -12, -12);
    if (youso != Youso::Tyokusen)
        element.tangentLine(kL, 0.0, 40.0);
    sketch.point(element.point(kL), true);
    // P to the right of the element, ahead of the radius drawn there.
    sketch.label(Sketch::towards(element.beside(kL, 14.0), element.tangent(kL), 12.0), "Ｐ");
    element.notes("＋Ｌ ： 前方  －Ｌ ： 後方");
}
