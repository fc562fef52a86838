/*
 * Draws the fixed diagrams of the four circle kinds on a Picture. Each function draws its circles
 * through circleWithRadius, then the given points, lines and direction arcs, and last the found
 * points, filled and labelled in red. All coordinates are fixed picture units chosen to lie on the
 * figures drawn: in circleAndCircle, P1 (108.8, 20.5) is 32.0 from M1 and 26.0 from M2.
 */
#include "cogo/screens/circle_pictures.h"

#include "cogo/screens/diagram_picture.h"

#include <cmath>
#include <utility>

namespace {

const QColor kFound(Qt::red);

// A circle with its centre and a radius towards the unit direction `towards`,
// named by their letters: the centre's moved by centreLabel pixels (below it
// unless given), the radius's beyond its end.
void circleWithRadius(Picture& d, QPointF centre, double radius, QPointF towards, const QString& m,
                      const QString& r, QPointF centreLabel = {0, 11})
{
    d.circle(centre, radius);
    const QPointF end = centre + towards * radius;
    d.line(centre, end, kConstructed, Qt::DashLine);
    d.point(centre);
    d.label(centre, m, centreLabel.x(), centreLabel.y());
    // The radius letter sits 11 pixels past the end along the radius, so it clears the circle
    // whichever way the radius points.
    d.label(end, r, towards.x() * 11, towards.y() * 11, kConstructed);
}

const QPointF kEast(1, 0), kWest(-1, 0);

} // namespace

void circleAndLine(Picture& d, bool byDirection)
{
    const QPointF M(112, 40), p1(16, 90), p2(184, 30), P1(144.8, 44.0), P2(89.2, 63.9);
    // The centre's letter goes above M here, since the line passes below the centre.
    circleWithRadius(d, M, 33, kWest, "M", "R", {0, -11});
    d.line(p1, p2, kLine, Qt::SolidLine, 0.05);
    d.point(p1);
    d.label(p1, "1", -11, 4);
    if (byDirection) {
        // Without point 2, the line's direction is shown as the angle T from north at point 1.
        d.direction(p1, p2, "T", 16);
    } else {
        d.point(p2);
        d.label(p2, "2", 0, 12);
    }
    d.point(P1, true);
    d.point(P2, true);
    // P1 is higher in the picture, so it has the larger X (north).
    d.label(P1, "P1", 6, -13, kFound);
    d.label(P2, "P2", -4, 14, kFound);
}

void tangentsFromAPoint(Picture& d)
{
    // A wide picture: the screen has little room below its seven results.
    d.fitBox({200, 62});
    const QPointF P(26, 44), M(150, 28), P1(142.4, 5.2), P2(148.4, 51.9);
    circleWithRadius(d, M, 24, kEast, "M", "R");
    d.line(P, P1, kConstructed, Qt::SolidLine, 0.06);
    d.line(P, P2, kConstructed, Qt::SolidLine, 0.06);
    d.direction(P, P1, "T1", 14);
    d.direction(P, P2, "T2", 30);
    d.label((P + P1) / 2, "S", -2, -10, kConstructed);
    d.label((P + P2) / 2, "S", 2, 10, kConstructed);
    d.point(P);
    d.label(P, "任意点", -2, 13);
    d.point(P1, true);
    d.point(P2, true);
    d.label(P1, "P1", -16, 2, kFound);
    d.label(P2, "P2", -16, 4, kFound);
}

void circleAndCircle(Picture& d)
{
    d.fitBox({200, 76});
    const QPointF M1(82, 38), M2(128, 38), P1(108.8, 20.5), P2(108.8, 55.5);
    circleWithRadius(d, M1, 32, kWest, "M1", "R1");
    circleWithRadius(d, M2, 26, kEast, "M2", "R2");
    d.point(P1, true);
    d.point(P2, true);
    d.label(P1, "1", 0, -12, kFound);
    d.label(P2, "2", 0, 12, kFound);
}

void commonTangentsOfTwoCircles(Picture& d)
{
    d.fitBox({200, 92});
    const QPointF M1(65, 46), M2(135, 46);
    const QPointF points[] = {{67.1, 22.1}, {67.1, 69.9}, {136.5, 28.1}, {136.5, 63.9},
                              {79.4, 26.8}, {79.4, 65.2}, {124.2, 31.6}, {124.2, 60.4}};
    circleWithRadius(d, M1, 24, kWest, "M1", "R1");
    circleWithRadius(d, M2, 18, kEast, "M2", "R2");
    // Outer tangents 1-3 and 2-4, crossing tangents 5-8 and 6-7.
    for (const auto& [a, b] : {std::pair{0, 2}, std::pair{1, 3}, std::pair{4, 7}, std::pair{5, 6}})
        d.line(points[a], points[b], kConstructed, Qt::SolidLine, 0.1);
    for (int k = 0; k < 8; ++k) {
        d.point(points[k], true);
        // Indices 0, 1, 4 and 5 (points 1, 2, 5 and 6) lie on M1, 24 units from it; the rest lie
        // on M2, 18 units from it.
        const QPointF centre = k == 0 || k == 1 || k == 4 || k == 5 ? M1 : M2;
        const QPointF out = points[k] - centre;
        const double length = std::hypot(out.x(), out.y());
        // Each number sits 10 pixels outward along the line from its own circle's centre, so it
        // stays off the circle.
        d.label(points[k], QString::number(k + 1), out.x() / length * 10, out.y() / length * 10, kFound);
    }
}
