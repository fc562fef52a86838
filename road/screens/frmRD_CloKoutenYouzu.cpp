#include "road/screens/frmRD_CloKoutenYouzu.h"

#include "core/screens/sketch.h"
#include "road/bas_RD_Curve.h"

#include <QLineF>
#include <QPolygonF>
#include <cmath>

namespace {

using Stroke = Sketch::Stroke;

// A clothoid of the sketch, in sketch units: the bearing of its tangent at the
// KA, its parameter and length, its turning side (+1 right, -1 left), and its
// KA.
struct SketchClothoid {
    double bearing, A, L;
    int s;
    QPointF KA;

    // The point at the length l from the KA.
    QPointF at(double l) const { return KA + local(l); }
    // The same clothoid moved so that its point at the length l is p.
    SketchClothoid through(QPointF p, double l) const { return {bearing, A, L, s, p - local(l)}; }

    // Draws the clothoid with its KA, its KE and their names, the direction at
    // the KA, and its parameter named at the length lengthA.
    void draw(Sketch& sketch, const QString& n, QPointF nameKA, QPointF nameKE, double lengthA, QPointF nameA) const
    {
        QPolygonF points;
        for (int i = 0; i <= 60; ++i)
            points << at(L * i / 60);
        sketch.polyline(points);
        sketch.direction(KA, bearing, "T" + n);
        sketch.point(KA);
        sketch.point(at(L));
        sketch.label(KA, "KA" + n + "（X" + n + ", Y" + n + "）", nameKA.x(), nameKA.y());
        sketch.label(at(L), "KE" + n + "（±R" + n + "）", nameKE.x(), nameKE.y());
        sketch.label(at(lengthA), "A" + n, nameA.x(), nameA.y());
    }

private:
    QPointF local(double l) const
    {
        double x = 0, y = 0, tau = 0, S0 = 0;
        bas_RD_Curve(A, l, x, y, tau, S0);
        return Sketch::towards(Sketch::towards({0, 0}, bearing, x), bearing + 90.0 * s, y);
    }
};

// Clothoid 1 of every kind, turning right from its KA at the lower left.
const SketchClothoid kClothoid{35, 180, 270, 1, {60, 204}};

// The intersection found, and the length L to it from the KA.
void crossing(Sketch& sketch, QPointF p, double dx, double dy)
{
    sketch.point(p, true);
    sketch.label(p, "交点", dx, dy);
}

void lengthToCrossing(Sketch& sketch, double L, const QString& name)
{
    sketch.label(kClothoid.at(L / 2), name, 12, 8, Stroke::Offset);
}

void straight(Sketch& sketch)
{
    kClothoid.draw(sketch, "", {20, 14}, {0, -14}, 120, {-12, -10});
    constexpr double L = 165;
    const QPointF found = kClothoid.at(L);
    const QPointF P1 = Sketch::towards(found, 330, 78), P2 = Sketch::towards(found, 150, 72);
    sketch.line(P1, P2);
    sketch.point(P1);
    sketch.point(P2);
    sketch.label(P1, "P1（X1, Y1）", 48, 2);
    sketch.label(P2, "P2（X2, Y2）", 48, 2);
    crossing(sketch, found, 18, 10);
    lengthToCrossing(sketch, L, "L");
}

// The circle through the clothoid's points at two lengths, its centre on the
// outer side of the clothoid.
void circle(Sketch& sketch)
{
    kClothoid.draw(sketch, "", {20, 14}, {0, -14}, 70, {-12, -10});
    constexpr double L1 = 115, L2 = 215, kOffset = 38;
    const QPointF C1 = kClothoid.at(L1), C2 = kClothoid.at(L2);
    const QLineF chord(C1, C2);
    const QPointF M = Sketch::towards((C1 + C2) / 2, 90.0 - chord.angle() + 90.0, kOffset);
    const double radius = QLineF(M, C1).length();
    sketch.arc(M, radius, 0, 359.99);
    sketch.point(M);
    sketch.label(M, "M（X, Y）", 0, -12);
    sketch.dimension(QPolygonF{M, Sketch::towards(M, 125, radius)}, "R", -8, 8);
    crossing(sketch, C1, -22, 4);
    crossing(sketch, C2, -4, -14);
    lengthToCrossing(sketch, L1, "L");
}

void secondClothoid(Sketch& sketch)
{
    kClothoid.draw(sketch, "1", {24, 14}, {-8, -14}, 120, {-12, -10});
    constexpr double L1 = 175, L2 = 58;
    const QPointF found = kClothoid.at(L1);
    const SketchClothoid second = SketchClothoid{170, 120, 150, -1, {}}.through(found, L2);
    second.draw(sketch, "2", {-52, 0}, {0, 14}, 100, {16, 0});
    crossing(sketch, found, 22, 12);
    lengthToCrossing(sketch, L1, "L1");
    sketch.label(second.at(L2 / 2), "L2", 14, 0, Stroke::Offset);
}

} // namespace

frmRD_CloKoutenYouzu::frmRD_CloKoutenYouzu(QWidget* parent) : DiagramWindow("frmRD_CloKoutenYouzu", parent)
{
    setSketchSize(QSize(460, 228));
}

void frmRD_CloKoutenYouzu::drawSketch(Sketch& sketch) const
{
    switch (kind()) {
    case 2:
        circle(sketch);
        break;
    case 3:
        secondClothoid(sketch);
        break;
    default:
        straight(sketch);
        break;
    }
    sketch.note({272, 192}, "計算範囲 ： ＫＡ ～ ＫＥ\n＋Ｒ ： 右回り  －Ｒ ： 左回り");
}
