#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The integer that a text starts with, after any blanks; 0 when there is none. Stops at the limits.
std::int64_t leadingInt64(std::string_view text);
int leadingInt(std::string_view text);

/// The decimal number that a text starts with, after any blanks, whatever the locale.
/// 0 when there is none, or when it is out of range. "nan" and "inf" are not numbers.
double leadingDouble(std::string_view text);
float leadingFloat(std::string_view text);

/// The text with each byte that does not belong to a well-formed UTF-8 character, and each character
/// that XML 1.0 does not allow in a document, replaced by U+FFFD. Valid text comes back unchanged.
std::string validXmlText(std::string_view text);

/// The pieces between separators, without the empty ones. They borrow from `text`.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

} // namespace engine
