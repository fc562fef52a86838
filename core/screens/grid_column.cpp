#include "core/screens/grid_column.h"

#include "core/display_width.h"
#include "core/field_number.h"
#include "core/runtime_error.h"

#include <algorithm>
#include <cmath>

namespace {

int digitsOf(double magnitude) { return static_cast<int>(std::to_string(std::llround(magnitude)).size()); }

bool hasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Whether value has at most decimals decimals: the digits beyond them are
// only the noise of the binary form ("0.1" is 0.1000000000000000055...).
bool fitsDecimals(double value, int16_t decimals)
{
    const double scaled = value * std::pow(10.0, decimals);
    return std::fabs(scaled - std::round(scaled)) < 1e-6;
}

} // namespace

GridColumn::GridColumn(const QString& header, Kind kind, double min, double max, std::optional<int16_t> decimals,
                       int width)
    : header_(header), kind_(kind), min_(min), max_(max), decimals_(decimals), width_(width)
{
}

GridColumn GridColumn::text(const QString& header, int width) { return {header, Kind::Text, 0.0, 0.0, {}, width}; }

GridColumn GridColumn::number(const QString& header, double min, double max, std::optional<int16_t> decimals)
{
    return {header, Kind::Number, min, max, decimals, 0};
}

GridColumn GridColumn::integer(const QString& header, double min, double max)
{
    return {header, Kind::Integer, min, max, int16_t{0}, 0};
}

int GridColumn::characters() const
{
    if (kind_ == Kind::Text)
        return width_;
    // A sign, the integer digits, then the point and the decimals; a column of
    // any decimals is made wide enough for four.
    const int decimals = kind_ == Kind::Integer ? 0 : decimals_.value_or(4);
    return 1 + digitsOf(std::max(std::fabs(min_), std::fabs(max_))) + (decimals > 0 ? decimals + 1 : 0);
}

bool GridColumn::inRange(double value) const
{
    if (value < min_ || value > max_)
        return false;
    if (kind_ == Kind::Integer)
        return value == std::trunc(value);
    return !decimals_ || fitsDecimals(value, *decimals_);
}

std::optional<QString> GridColumn::accepted(const QString& typed) const
{
    if (kind_ == Kind::Text) {
        if (hasControlCharacter(typed) || displayWidth(typed.toStdString()) > width_)
            return std::nullopt;
        return typed;
    }
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    try {
        if (inRange(readStrictNumber(trimmed.toStdString())))
            return trimmed;
    } catch (const RuntimeError&) {
        // not a number, or beyond the range of a double
    }
    return std::nullopt;
}

QString GridColumn::written(double value) const
{
    if (kind_ == Kind::Number && !decimals_)
        return QString::fromStdString(fieldNumberText(value));
    return QString::fromStdString(ResultFormat::plainNumber(decimals_.value_or(0))(value));
}
