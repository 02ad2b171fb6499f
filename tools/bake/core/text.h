#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The text without the white space at its ends.
std::string_view trimmed(std::string_view text);

/// The pieces between the separators, each trimmed. Empty pieces are kept.
std::vector<std::string> split(std::string_view text, char separator);

/// The number that the whole word spells; nothing unless it spells a finite one.
std::optional<double> parseNumber(std::string_view word);

/// Replaces every `from` that the text holds now; what is put in is not searched again.
void replaceAll(std::string& text, std::string_view from, std::string_view to);

} // namespace bake
