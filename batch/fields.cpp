/*
 * Splits a line of a point file into fields and reads a field as a number. detectSeparator chooses
 * a tab, then a comma, then runs of blanks from the first line holding data, and splitFields then
 * cuts each line by that choice, trimming blanks and a trailing '\r' around each delimited field.
 * The fields are views into the caller's line and stay valid only while that line does. readNumber
 * accepts only what from_chars accepts and also starts with a digit or a point after its sign.
 */
#include "batch/fields.h"

#include <charconv>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    // A '\r' is dropped only at the end, so the last field of a CRLF line loses it while one
    // inside a field stays.
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

} // namespace

Separator detectSeparator(std::string_view line)
{
    if (line.find('\t') != std::string_view::npos)
        return Separator::Tab;
    if (line.find(',') != std::string_view::npos)
        return Separator::Comma;
    return Separator::Blanks;
}

char separatorCharacter(Separator separator)
{
    switch (separator) {
    case Separator::Comma:
        return ',';
    case Separator::Tab:
        return '\t';
    case Separator::Auto:
    case Separator::Blanks:
        break;
    }
    return ' ';
}

void splitFields(std::string_view line, Separator separator, std::vector<std::string_view>& fields)
{
    fields.clear();
    // Here empty fields never arise: "  a   b " gives two fields.
    if (separator == Separator::Blanks || separator == Separator::Auto) {
        std::size_t i = 0;
        while (true) {
            while (i < line.size() && isBlank(line[i]))
                ++i;
            if (i >= line.size())
                return;
            const std::size_t start = i;
            while (i < line.size() && !isBlank(line[i]))
                ++i;
            fields.push_back(line.substr(start, i - start));
        }
    }
    const char mark = separatorCharacter(separator);
    std::size_t i = 0;
    while (true) {
        // Only spaces are skipped before a field, so ` "a,b"` is still seen as one quoted field.
        while (i < line.size() && line[i] == ' ')
            ++i;
        std::size_t end = line.find(mark, i);
        std::string_view field;
        if (separator == Separator::Comma && i < line.size() && line[i] == '"') {
            // A quoted field runs to its closing quote; "" inside stands for a quote.
            std::size_t close = line.find('"', i + 1);
            // Each doubled quote is stepped over. For `"a""b",c` the search stops at index 5,
            // giving the field `a""b` with its doubled quote kept as it is, and the comma at 6
            // ends it.
            while (close != std::string_view::npos && close + 1 < line.size() && line[close + 1] == '"')
                close = line.find('"', close + 2);
            if (close != std::string_view::npos) {
                field = line.substr(i + 1, close - i - 1);
                // Text between the closing quote and the next comma is dropped: `"a"x,b` gives a
                // and b.
                end = line.find(mark, close);
            } else {
                field = trimmed(line.substr(i)); // no closing quote: the rest of the line
                end = std::string_view::npos;
            }
        } else {
            field = trimmed(line.substr(i, end == std::string_view::npos ? end : end - i));
        }
        fields.push_back(field);
        if (end == std::string_view::npos)
            return;
        // A line ending in a separator yields a last empty field: "a," gives "a" and "".
        i = end + 1;
    }
}

NumberRead readNumber(std::string_view text, double& value)
{
    // from_chars takes no leading '+'. The plus is kept before '-', so "+-1" then fails the digit
    // check below.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    // from_chars also takes "inf" and "nan": a number starts with a digit or a
    // point, after its sign.
    const std::size_t first = !text.empty() && text.front() == '-' ? 1 : 0;
    if (first >= text.size() || !((text[first] >= '0' && text[first] <= '9') || text[first] == '.'))
        return NumberRead::NotANumber;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On overflow from_chars still consumes the whole number, so "1e999" passes this check and is
    // reported as OutOfRange rather than NotANumber.
    if (end != text.data() + text.size())
        return NumberRead::NotANumber;
    if (error == std::errc::result_out_of_range)
        return NumberRead::OutOfRange;
    return error == std::errc() ? NumberRead::Number : NumberRead::NotANumber;
}
