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
    setSketchSize(elementKind(kind()) == Youso::Tyokusen ? QSize(380, 260) : QSize(400, 290));
}

void frmRD_TyukanYouzu::drawSketch(Sketch& sketch) const
{
    const Youso youso = elementKind(kind());
    const KitenYouso base = sketchElement(youso);
    const ElementSketch element(sketch, base);
    QString rules = "＋Ｌ ： 前方  －Ｌ ： 後方";
    switch (youso) {
    case Youso::Tyokusen:
        element.draw(-40.0, 250.0);
        break;
    case Youso::Tankyoku: {
        element.tangentLine(0.0, 60.0, 0.0);
        element.draw(0.0, 230.0);
        double a = 0.0, CX = 0.0, CY = 0.0;
        TankyokuCentre(base.R, base.X, base.Y, base.T, a, CX, CY);
        const QPointF centre = sketchPoint(CX, CY);
        sketch.line(centre, element.point(kL), Sketch::Stroke::Constructed);
        sketch.point(centre);
        sketch.label((centre + element.point(kL)) / 2, "Ｒ", 10, 0, Sketch::Stroke::Constructed);
        rules = "＋Ｒ ： 右回り  －Ｒ ： 左回り\n" + rules;
        break;
    }
    case Youso::Kurosoido:
        element.tangentLine(0.0, 60.0, 60.0);
        element.draw(0.0, 230.0);
        sketch.line(element.point(kL), element.beside(kL, 55.0), Sketch::Stroke::Constructed);
        sketch.label(element.beside(kL, 40.0), "Ｒ", 10, 0, Sketch::Stroke::Constructed);
        rules = "＋Ａ ： 右回り  －Ａ ： 左回り\n" + rules;
        break;
    }
    element.basePoint(basePointName(youso));
    sketch.dimension(element.beside(0.0, -16.0), element.beside(kL, -16.0), "＋Ｌ", -14, -10);
    element.tangentLine(kL, 0.0, 40.0);
    sketch.point(element.point(kL), true);
    sketch.label(element.beside(kL, 16.0), "Ｐ", 0, 0);
    sketch.note({8, 6}, rules);
}
