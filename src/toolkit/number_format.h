#pragma once

#include <string>
#include <string_view>

namespace kart {

/// Fills a printf format with one integer, safely whatever the format is.
///
/// The first numeric conversion shows the number, as a real number if it asks for one. "%%" is a
/// percent sign, and anything else that starts with "%" stands as it is written.
std::string fillFormat(std::string_view format, int number);

/// The format that is exactly as wide as `number`: "%d" for one character, else "%2d", "%3d"...
std::string formatForDigits(int number);

} // namespace kart
