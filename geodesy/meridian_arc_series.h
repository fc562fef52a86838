#pragma once
// The coefficients of the meridian arc's series (sub_IdoSigo): the nine
// coefficients A to I are sums of the powers e², e⁴, ..., e¹⁶ of GRS80, each
// power times the factor of its cell, A starting from 1.

namespace meridian_arc_series {

inline constexpr int kPowers = 8; // e2 to e16
inline constexpr int kTerms = 9;  // the coefficients A to I

// kFactor[j][k] multiplies e2 to the power k + 1 in the j-th coefficient (A, B, ...); the empty cells are zeros.
inline constexpr double kFactor[kTerms][kPowers] = {
    {3.0 / 4, 45.0 / 64, 175.0 / 256, 11025.0 / 16384, 43659.0 / 65536, 693693.0 / 1048576,
     19324305.0 / 29360128, 4927697775.0 / 7516192768},
    {3.0 / 4, 15.0 / 16, 525.0 / 512, 2205.0 / 2048, 72765.0 / 65536, 297297.0 / 262144,
     135270135.0 / 117440512, 547521975.0 / 469762048},
    {0, 15.0 / 64, 105.0 / 256, 2205.0 / 4096, 10395.0 / 16384, 1486485.0 / 2097152,
     45090045.0 / 58720256, 766530765.0 / 939524096},
    {0, 0, 35.0 / 512, 315.0 / 2048, 31185.0 / 131072, 165165.0 / 524288, 45090045.0 / 117440512,
     209053845.0 / 469762048},
    {0, 0, 0, 315.0 / 16384, 3465.0 / 65536, 99099.0 / 1048576, 4099095.0 / 29360128,
     348423075.0 / 1879048192},
    {0, 0, 0, 0, 693.0 / 131072, 9009.0 / 524288, 4099095.0 / 117440512, 26801775.0 / 469762048},
    {0, 0, 0, 0, 0, 3003.0 / 2097152, 315315.0 / 58720256, 11486475.0 / 939524096},
    {0, 0, 0, 0, 0, 0, 45045.0 / 117440512, 765765.0 / 469762048},
    {0, 0, 0, 0, 0, 0, 0, 765765.0 / 7516192768},
};

} // namespace meridian_arc_series
