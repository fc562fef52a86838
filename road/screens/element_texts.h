#pragma once
// The formats of the values the element result windows show.

#include "core/result_format.h"

#include <cstdint>
#include <string>

namespace element_texts {

// The intersection angle: seconds with 2 decimals, " 60° 0′ 0.00″".
inline ResultFormat angle() { return ResultFormat::angleSeconds(2); }
// A value of a simple curve, and the radius of a clothoid curve: 4 decimals in
// 11 columns, without digit groups; a simple curve's values end in 7 blanks.
inline ResultFormat simpleCurveValue() { return ResultFormat::plain(11, 4, std::string(7, ' ')); }
inline ResultFormat radius() { return ResultFormat::plain(11, 4); }
// A value of a clothoid: 4 decimals in 9 columns.
inline ResultFormat clothoidValue() { return ResultFormat::plain(9, 4); }

// The IP number as plain digits.
inline std::string ipNumber(int16_t IPNo) { return std::to_string(IPNo); }

} // namespace element_texts
