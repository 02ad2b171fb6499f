#include "engine/core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Drops what `from_chars` does not accept in front of a number: blanks and a plus sign.
std::string_view skipToNumber(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

template <class Integer>
Integer leadingInteger(std::string_view text)
{
    text = skipToNumber(text);
    Integer number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc::result_out_of_range)
        return number;
    return text.starts_with('-') ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

template <class Real>
Real leadingReal(std::string_view text)
{
    text = skipToNumber(text);
    Real number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

} // namespace

std::int64_t leadingInt64(std::string_view text)
{
    return leadingInteger<std::int64_t>(text);
}

int leadingInt(std::string_view text)
{
    return leadingInteger<int>(text);
}

double leadingDouble(std::string_view text)
{
    return leadingReal<double>(text);
}

float leadingFloat(std::string_view text)
{
    return leadingReal<float>(text);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

} // namespace engine
