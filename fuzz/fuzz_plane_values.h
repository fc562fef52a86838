#pragma once
// The values of a fuzz input for the plane geometry targets: raw doubles (8
// bytes each, any finite value), or typed-like values (4 bytes each: whole
// millimetres, or whole ten-thousandths of a degree for an angle), where
// coincident points, touching figures, parallel lines and axes are frequent.
// A value the bytes run out for is 0.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fuzz {

// Fills v from data; isAngle(i) says whether value i is an angle. False when a
// raw value is an infinity or a NaN.
template <std::size_t N, typename IsAngle>
bool planeValues(bool raw, const uint8_t* data, std::size_t size, IsAngle isAngle, std::array<double, N>& v)
{
    const std::size_t width = raw ? 8 : 4;
    for (std::size_t i = 0; i < N; ++i) {
        uint8_t bytes[8] = {};
        if (i * width < size)
            std::memcpy(bytes, data + i * width, std::min(width, size - i * width));
        if (raw) {
            std::memcpy(&v[i], bytes, sizeof(double));
            if (!std::isfinite(v[i]))
                return false;
        } else {
            int32_t n = 0;
            std::memcpy(&n, bytes, sizeof n);
            v[i] = n * (isAngle(i) ? 1e-4 : 1e-3);
        }
    }
    return true;
}

} // namespace fuzz
