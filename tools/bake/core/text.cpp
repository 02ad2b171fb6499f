/*
 * Cuts up and reads plain text, independent of the locale.
 */
#include "bake/core/text.h"

#include <charconv>
#include <cmath>

namespace bake {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (;;) {
        const size_t end = text.find(separator);
        // Without a further separator `end` is npos and the rest is taken, so an empty text gives
        // one empty piece.
        pieces.emplace_back(trimmed(text.substr(0, end)));
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

std::optional<double> parseNumber(std::string_view word)
{
    double value = 0;
    const char* end = word.data() + word.size();
    const std::from_chars_result result = std::from_chars(word.data(), end, value);
    // "12px" stops short of the end and is refused; "inf" parses, but is not finite.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // Searching on behind the inserted text lets "a" become "aa" without looping. `from` must not
    // be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace bake
