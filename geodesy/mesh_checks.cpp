#include "geodesy/mesh_checks.h"

#include <cmath>

MeshCheck checkMeshPoint(double Bdmmss, double Ldmmss)
{
    if (!(Bdmmss >= 0.0 && Bdmmss <= 90.0))
        return MeshCheck::LatitudeOutOfRange;
    if (!(Ldmmss >= 100.0 && Ldmmss <= 180.0))
        return MeshCheck::LongitudeOutOfRange;
    return MeshCheck::Passed;
}

MeshCheck checkSecondLevelCode(double value)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(value) < 78.0 ? MeshCheck::Passed : MeshCheck::SecondLevelCodeMissing;
}
