/*
 * Reads the format once from left to right, copies plain text, and lets fmt's printf format only
 * the first complete numeric conversion. A conversion is checked piece by piece before that call,
 * so it always takes exactly one argument, of the kind that its type letter asks for.
 */
#include "toolkit/number_format.h"

#include <algorithm>
#include <optional>

#include <fmt/printf.h>

namespace kart {
namespace {

constexpr std::string_view integerTypes = "diouxX";
constexpr std::string_view realTypes = "aAeEfFgG";

/// The length of the numeric conversion that `text` starts with: flags, a width and a precision of
/// two digits at most, a length modifier and a type.
std::optional<std::size_t> conversionLength(std::string_view text)
{
    // Index 0 is the percent sign, which the caller has already seen.
    std::size_t end = 1;
    const auto skip = [&](std::string_view characters, std::size_t most) {
        const std::size_t start = end;
        // When all the rest matches, the search gives npos, so the text's size must be among the
        // limits.
        end = std::min({text.find_first_not_of(characters, start), start + most, text.size()});
        return end > start;
    };
    constexpr std::string_view digits = "0123456789";

    skip("-+ #0", text.size());
    skip(digits, 2);
    // Digits may be absent after the dot: "%.f" passes.
    if (skip(".", 1))
        skip(digits, 2);
    skip("l", 2);
    if (skip(integerTypes, 1) || skip(realTypes, 1))
        return end;
    return std::nullopt;
}

std::string convert(std::string_view conversion, int number)
{
    if (realTypes.find(conversion.back()) != std::string_view::npos)
        return fmt::sprintf(conversion, static_cast<double>(number));
    return fmt::sprintf(conversion, number);
}

} // namespace

std::string fillFormat(std::string_view format, int number)
{
    std::string text;
    bool isFilled = false;
    while (!format.empty()) {
        const bool mayConvert = !isFilled && format.front() == '%';
        if (const auto length = mayConvert ? conversionLength(format) : std::nullopt) {
            // For "%05.1f%%" and 7 the conversion is the first six characters and adds "007.0";
            // the next round turns "%%" into a single percent sign.
            text += convert(format.substr(0, *length), number);
            format.remove_prefix(*length);
            isFilled = true;
        } else {
            // This branch also takes conversions after the first, so "%d/%d" with 3 gives "3/%d".
            text += format.front();
            format.remove_prefix(format.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}

std::string formatForDigits(int number)
{
    // A minus sign counts as a character: -5 gives "%2d".
    const std::size_t length = std::to_string(number).size();
    return length == 1 ? "%d" : "%" + std::to_string(length) + "d";
}

} // namespace kart
