#pragma once
// The formats in which calculation screens write their results. A screen names
// the format of each result field; every digit it shows comes from the number
// texts (fun_Dbl_Format) and angle texts (angle_text.h) through one of these.

#include <cstdint>
#include <functional>
#include <string>

class ResultFormat {
public:
    // The text of value in this format.
    std::string operator()(double value) const { return write_(value); }

    // Metres: the grouped number text of width columns with decimals, then the
    // unit as it stands ("m", " m" or nothing): " 120 209.612 m".
    static ResultFormat metres(int16_t width, int16_t decimals, std::string unit = {});
    // A number text without digit groups, width columns with decimals, then
    // the text after it as it stands (a unit, blanks, or nothing):
    // "  49.633" in 8 columns with 3.
    static ResultFormat plain(int16_t width, int16_t decimals, std::string after = {});
    // A signed offset with its side: "R " to the right (w >= 0) or "L " to
    // the left, then the grouped number text of |w| with decimals, without its
    // blanks, and three blanks: "L 16.340   ". An offset within rounding of
    // zero (a nanometre) lies on neither side and shows "R ".
    static ResultFormat sideOffset(int16_t decimals);
    // A scale factor: 8 decimals in 15 columns, "     1.00003973".
    static ResultFormat scaleFactor();
    // Degrees, minutes and seconds with decimals, degrees right-aligned in
    // degWidth: " 36°52′11.632″".
    static ResultFormat angleSeconds(int16_t decimals, int degWidth = 3);
    // The same for an angle whose side an option button shows (北緯/南緯,
    // 東経/西経): its magnitude, so -35° is " 35° 0′ 0.0000″".
    static ResultFormat hemisphereAngle(int16_t decimals);
    // The same after a sign: "+" above zero (or from zero on, with zeroIsPlus),
    // "-" below: "-  0°40′ 9.25″".
    static ResultFormat angleSecondsSigned(int16_t decimals, bool zeroIsPlus);
    // Whole seconds, degrees right-aligned in degWidth: " 36° 0′ 0″" in 3.
    static ResultFormat angleWhole(int degWidth = 3);
    // Whole seconds as plain digits: "90°0′0″".
    static ResultFormat anglePlain();
    // A direction angle in fixed columns without marks: whole seconds in 13
    // columns with 3 decimals ("     45  0  0"), or seconds with 6 decimals in
    // 17 ("  45  0  0.000000").
    static ResultFormat directionColumns(int16_t decimals);
    // A direction angle as plain numbers, each followed by one blank, the
    // seconds with at most decimals decimals and no trailing zeros:
    // "330 0 0 ", "45 30 12.5 ".
    static ResultFormat directionNumbers(int16_t decimals);
    // The d.mmss notation to whole seconds in width columns: "270.0000".
    static ResultFormat dmmss(int16_t width);
    // Whole seconds after "+ " (0 and above) or "- ", the whole degrees in 2:
    // "-  0° 2′ 3″".
    static ResultFormat angleWholeSigned();
    // A run per unit rise in the split-gradient notation: "1割 5分 4厘 032".
    static ResultFormat splitGradient();

    // A number as a spreadsheet cell shows it: decimals fixed, no digit groups,
    // no padding ("1505.925", "-0.004"); with no decimals the whole number,
    // rounded half away from zero, without a point ("12").
    static ResultFormat plainNumber(int16_t decimals);
    // This format without the blanks before and after the text (the digit
    // groups stay): "1 234.500" from "    1 234.500".
    ResultFormat trimmed() const;

private:
    explicit ResultFormat(std::function<std::string(double)> write) : write_(std::move(write)) {}
    std::function<std::string(double)> write_;
};
