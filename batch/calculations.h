#pragma once
// The calculations of the batch files: for each, the fields a point line gives,
// the result columns written after them, and the operation of its screen.
#include "batch/batch_options.h"
#include "geodesy/mesh_codes.h"
#include "geodesy/plane_projection.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// What a field of a point holds.
enum class FieldKind { Latitude, Longitude, Metres };

// How a result column is written: metres to the chosen decimals, latitudes and
// longitudes in the file's notation to 0.00001″, azimuths, direction angles and
// the convergence to 0.001″, the scale factor to 8 decimals, a mesh code.
enum class ColumnKind { Metres, Position, Direction, Scale, MeshCode };

struct Field {
    const char* name; // as a header and the error texts name it: "緯度", "X1"
    FieldKind kind;
};

struct Column {
    const char* name;
    ColumnKind kind;
};

// Which zones a calculation takes.
enum class Zones {
    None,
    One,          // --zone, a plane zone 1-19 or a six-degree zone 20-60
    OneOrNone,    // --zone, also 0: the arbitrary system, no correction
    SourceTarget, // --zone and --to-zone
};

struct CalculationInfo {
    Calculation calculation;
    const char* command; // its name on the command line: "bl2xy"
    const char* title;   // its name in the batch window
    std::vector<Field> fields;
    std::vector<Column> columns;
    Zones zones;
    FileFormat simaReads;  // Sima when it reads SIMA A01 records in that format
    FileFormat simaWrites; // Sima when it writes them

    // Whether it reads or writes an angle, so that the notation must be chosen.
    bool usesAngles() const;
};

const std::array<CalculationInfo, 8>& calculationInfos();
const CalculationInfo& infoOf(Calculation calculation);
std::optional<Calculation> calculationNamed(std::string_view command);

// An angle as read from a field: its decimal degrees, and the d.mmss value
// whose digits the mesh codes are taken from.
struct AngleValue {
    double degrees;
    double dmmss;
};

// The inputs of one point, in the order of its fields: angles for the
// latitude and longitude fields, metres as they stand.
struct PointInputs {
    std::array<AngleValue, 4> angles{};
    std::array<double, 4> values{}; // degrees of the angles, metres of the others
};

// The results of one point, in the order of its columns.
struct PointResults {
    std::array<double, 4> values{}; // metres, degrees, or the scale factor
    MeshCodes mesh{};
};

enum class PointOutcome {
    Computed,
    OutsideMeshCodes,   // a first-level code would not be four digits
    NoLatitude,         // geocentric coordinates too large for a latitude, or the centre of the earth
    BeyondGeodesicSpan, // two points further apart than kGeodesicSpan in latitude or longitude
};

// The largest difference of latitude and of longitude (degrees) between the two
// points of a geodesic: within it the mean-latitude series of the distance and
// azimuths stay within 0.1 mm and 0.001″ of the exact geodesic, anywhere on the
// earth; beyond it they drift to millimetres and metres.
constexpr double kGeodesicSpan = 7.0;

// The calculation of one point with the options' zones. A run-time error of an
// operation (overflow, division by zero) is thrown as a RuntimeError.
class PointCalculation {
public:
    explicit PointCalculation(const BatchOptions& options);
    PointOutcome compute(const PointInputs& in, PointResults& out) const;

private:
    Calculation calculation_;
    PlaneProjection source_, target_; // the zone's projection, and xy2xy's target zone's
    int16_t zone_;
};
