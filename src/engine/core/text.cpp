/*
 * Reads numbers out of loosely formed text, makes text fit for XML and splits it, reporting no
 * errors: bad input gives 0, a limit or a replacement character. The number readers share one step
 * that skips blanks and a plus sign, then leave the digits to `from_chars`. The XML filter decodes
 * one character at a time and checks first its encoding, then whether XML allows it.
 */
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
    // In a text of blanks alone the search gives `npos`; the minimum turns that into the size,
    // since removing more than there is would be undefined.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // "+-5" keeps its plus, so that it reads as 0 and not as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

template <class Integer>
Integer leadingInteger(std::string_view text)
{
    text = skipToNumber(text);
    Integer number = 0;
    // Without digits `from_chars` leaves `number` at 0, so only overflow needs a case of its own:
    // as an int, "-99999999999" gives the lowest int.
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
    // `from_chars` accepts "inf" and "nan", which become 0 here.
    return std::isfinite(number) ? number : 0;
}

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

/// The length of the well-formed UTF-8 character at the start of `text`, or 0 when it starts with none.
/// Overlong forms, surrogates and code points above U+10FFFF are not well-formed.
std::size_t characterLength(std::string_view text, char32_t& codePoint)
{
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1FU;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0FU;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07U;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t index = 1; index < length; ++index) {
        if ((byte(index) & 0xC0U) != 0x80)
            return 0;
        // Each further byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        codePoint = (codePoint << 6U) | (byte(index) & 0x3FU);
    }
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < smallest || codePoint > 0x10FFFF || isSurrogate ? 0 : length;
}

bool isXmlCharacter(char32_t codePoint)
{
    if (codePoint < 0x20)
        return codePoint == '\t' || codePoint == '\n' || codePoint == '\r';
    return codePoint != 0xFFFE && codePoint != 0xFFFF;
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

std::string validXmlText(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = characterLength(text, codePoint);
        if (length > 0 && isXmlCharacter(codePoint))
            valid.append(text.substr(0, length));
        else
            valid.append(replacementCharacter);
        // A bad byte is skipped alone, so that a good character right behind it survives; a
        // well-formed one that XML forbids goes whole, for a single replacement.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return valid;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        // After the last piece `end` is `npos`: `substr` stops at the end of the text, and the
        // next search ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

} // namespace engine
