/*
 * Describes the eight batch calculations in one static table, looked up by enum value or by
 * command word, and computes one point with PointCalculation. The table decides which fields a
 * line must hold and which columns follow it; compute only fills result values in column order
 * from input values in field order, leaving reading and writing to its callers. Failures that are
 * not thrown come back as a PointOutcome.
 */
#include "batch/calculations.h"

#include "geodesy/geocentric_from_geodetic.h"
#include "geodesy/geodetic_from_geocentric.h"
#include "geodesy/plane_distance.h"
#include "geodesy/sub_Hoikaku.h"

#include <algorithm>
#include <cmath>

namespace {

// Short aliases keep each table row on one or two lines.
constexpr FieldKind B = FieldKind::Latitude;
constexpr FieldKind L = FieldKind::Longitude;
constexpr FieldKind M = FieldKind::Metres;
constexpr FileFormat T = FileFormat::Text;
constexpr FileFormat S = FileFormat::Sima;

} // namespace

// True when any field is a latitude or longitude, or any column a Position or Direction; of the
// eight rows, only xy2xy, with metres in and out, needs no notation.
bool CalculationInfo::usesAngles() const
{
    return std::any_of(fields.begin(), fields.end(), [](const Field& f) { return f.kind != FieldKind::Metres; })
        || std::any_of(columns.begin(), columns.end(), [](const Column& c) {
               return c.kind == ColumnKind::Position || c.kind == ColumnKind::Direction;
           });
}

// The rows must follow the order of the Calculation enum, because infoOf indexes the array by the
// enum's value; each row ends with its zones, then what it reads and what it writes (T text, S
// SIMA).
const std::array<CalculationInfo, 8>& calculationInfos()
{
    using C = ColumnKind;
    // clang-format off
    static const std::array<CalculationInfo, 8> infos{{
        {Calculation::Bl2xy, "bl2xy", "経緯度 → 平面直角座標", {{"緯度", B}, {"経度", L}},
         {{"X", C::Metres}, {"Y", C::Metres}, {"真北方向角", C::Direction}, {"縮尺係数", C::Scale}}, Zones::One, T, S},
        {Calculation::Xy2bl, "xy2bl", "平面直角座標 → 経緯度", {{"X", M}, {"Y", M}},
         {{"緯度", C::Position}, {"経度", C::Position}, {"真北方向角", C::Direction}, {"縮尺係数", C::Scale}},
         Zones::One, S, T},
        {Calculation::Xy2xy, "xy2xy", "座標系座標変換（XY → XY）", {{"X", M}, {"Y", M}},
         {{"変換X", C::Metres}, {"変換Y", C::Metres}}, Zones::SourceTarget, S, S},
        {Calculation::Blh2xyz, "blh2xyz", "経緯度・楕円体高 → 地心直交座標", {{"緯度", B}, {"経度", L}, {"楕円体高", M}},
         {{"地心X", C::Metres}, {"地心Y", C::Metres}, {"地心Z", C::Metres}}, Zones::None, T, T},
        {Calculation::Xyz2blh, "xyz2blh", "地心直交座標 → 経緯度・楕円体高", {{"地心X", M}, {"地心Y", M}, {"地心Z", M}},
         {{"緯度", C::Position}, {"経度", C::Position}, {"楕円体高", C::Metres}}, Zones::None, T, T},
        {Calculation::Geodesic, "geodesic", "経緯度による距離・方位角", {{"緯度1", B}, {"経度1", L}, {"緯度2", B}, {"経度2", L}},
         {{"測地線長", C::Metres}, {"方位角12", C::Direction}, {"方位角21", C::Direction}}, Zones::None, T, T},
        {Calculation::Xy2st, "xy2st", "座標による距離・方向角", {{"X1", M}, {"Y1", M}, {"X2", M}, {"Y2", M}},
         {{"平面距離", C::Metres}, {"方向角12", C::Direction}, {"方向角21", C::Direction}, {"球面距離", C::Metres}},
         Zones::OneOrNone, T, T},
        {Calculation::Mesh, "mesh", "経緯度 → メッシュコード", {{"緯度", B}, {"経度", L}},
         {{"1次メッシュ", C::MeshCode}, {"2次メッシュ", C::MeshCode}, {"3次メッシュ", C::MeshCode}}, Zones::None, T, T},
    }};
    // clang-format on
    return infos;
}

const CalculationInfo& infoOf(Calculation calculation)
{
    return calculationInfos()[static_cast<std::size_t>(calculation)];
}

// A linear search with an exact, case-sensitive match; an unknown word gives nullopt.
std::optional<Calculation> calculationNamed(std::string_view command)
{
    for (const CalculationInfo& info : calculationInfos())
        if (command == info.command)
            return info.calculation;
    return std::nullopt;
}

PointCalculation::PointCalculation(const BatchOptions& options)
    : calculation_(options.calculation), source_(PlaneProjection::ofZone(options.zone)),
      target_(PlaneProjection::ofZone(options.toZone)), zone_(options.zone)
{
}

// Results go into out.values at the positions of the columns: bl2xy, for one, writes X, Y,
// convergence and scale factor into r[0] to r[3].
PointOutcome PointCalculation::compute(const PointInputs& in, PointResults& out) const
{
    const auto& v = in.values;
    auto& r = out.values;
    switch (calculation_) {
    case Calculation::Bl2xy:
        source_.toPlane(v[0], v[1], r[0], r[1], r[2], r[3]);
        break;
    case Calculation::Xy2bl:
        source_.toGeodetic(v[0], v[1], r[0], r[1], r[2], r[3]);
        break;
    // Only the target's X and Y are kept; the source's convergence and scale in gamma and m are
    // overwritten by the target's and then dropped.
    case Calculation::Xy2xy: {
        double latitude = 0.0, longitude = 0.0, gamma = 0.0, m = 0.0;
        source_.toGeodetic(v[0], v[1], latitude, longitude, gamma, m);
        target_.toPlane(latitude, longitude, r[0], r[1], gamma, m);
        break;
    }
    case Calculation::Blh2xyz:
        geocentricFromGeodetic(v[0], v[1], v[2], r[0], r[1], r[2]);
        break;
    case Calculation::Xyz2blh:
        // The centre of the earth has no normal through it, so no latitude (the
        // screen shows its zeros, as it shows empty fields).
        if ((v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0)
            || geodeticFromGeocentric(v[0], v[1], v[2], r[0], r[1], r[2]) == GeodeticLatitude::NotFound)
            return PointOutcome::NoLatitude;
        break;
    case Calculation::Geodesic:
        // Latitudes are compared directly; the longitude difference is brought into ±180° by
        // remainder, so 179° and −179° give −358°, then 2°, and pass.
        if (std::fabs(v[2] - v[0]) > kGeodesicSpan || std::fabs(std::remainder(v[3] - v[1], 360.0)) > kGeodesicSpan)
            return PointOutcome::BeyondGeodesicSpan;
        sub_Hoikaku(v[0], v[1], v[2], v[3], r[0], r[1], r[2]);
        break;
    case Calculation::Xy2st:
        planeDistance(zone_, v[0], v[1], v[2], v[3], r[0], r[1], r[2], r[3]);
        break;
    case Calculation::Mesh:
        // The codes are taken from the d.mmss digits rather than the degrees; out.mesh is filled
        // before the range test, so it holds values even when the point is rejected.
        meshCodes(in.angles[0].dmmss, in.angles[1].dmmss, out.mesh);
        if (out.mesh.latitudeRow < 10 || out.mesh.latitudeRow > 99 || out.mesh.longitudeColumn < 0
            || out.mesh.longitudeColumn > 99)
            return PointOutcome::OutsideMeshCodes;
        break;
    }
    return PointOutcome::Computed;
}
