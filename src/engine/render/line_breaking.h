#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One character of a UTF-8 text.
struct Character {
    char32_t code = 0;
    /// Where its bytes start.
    std::size_t offset = 0;
};

/// A damaged sequence gives some wrong character, but is never read past.
std::vector<Character> decodeUtf8(std::string_view text);

/// Splits a text at its newlines, and wherever else it has to for each line to `fit`: after a space or
/// beside a Japanese character, but not so that a line opens with closing punctuation. A word that fits
/// no line is cut between its letters.
std::vector<std::string> breakIntoLines(std::string_view text,
                                        const std::function<bool(std::string_view)>& fits);

} // namespace engine
