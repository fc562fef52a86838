/*
 * Cuts or blank-pads the field to a fixed width, turning an all-blank part into zeros.
 */
#include "geodesy/mesh_code_part.h"

void meshCodePart(std::string_view field, int16_t length, std::string& part, bool& blank)
{
    // A negative length gives an empty part, which counts as blank.
    const auto size = static_cast<std::size_t>(length < 0 ? 0 : length);
    part = field.substr(0, size);
    part.resize(size, ' ');
    blank = part.find_first_not_of(' ') == std::string::npos;
    if (blank)
        part.assign(size, '0');
}
