/*
 * Checks three field texts in a fixed order and reports the first that is empty or spaces only, so
 * only one message shows at a time.
 */
#include "geodesy/reverse_projection_checks.h"

namespace {

// An empty view counts as blank, because find_first_not_of then returns npos; only spaces count as
// blank, not tabs.
bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

} // namespace

ReverseProjectionCheck checkReverseProjectionFields(std::string_view height, std::string_view geoidHeight,
                                                    std::string_view scaleFactor)
{
    if (isBlank(height))
        return ReverseProjectionCheck::HeightMissing;
    if (isBlank(geoidHeight))
        return ReverseProjectionCheck::GeoidHeightMissing;
    if (isBlank(scaleFactor))
        return ReverseProjectionCheck::ScaleFactorMissing;
    return ReverseProjectionCheck::Passed;
}
