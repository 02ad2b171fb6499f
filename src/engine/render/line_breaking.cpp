/*
 * Decodes UTF-8 and wraps text greedily. Lines are taken off the front of the text one by one:
 * growing prefixes are tried against the caller's test, and the cut falls at the last permitted
 * break, or else after the last character that fitted.
 */
#include "engine/render/line_breaking.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

using Fits = std::function<bool(std::string_view)>;

constexpr char32_t firstIdeographicCode = 0x2E80;
// The space is listed too, so a run of spaces stays at the end of a line, where it is not
// measured.
constexpr std::u32string_view neverOpensLine =
    U" 、。，．！？・ー」』）ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?)";
constexpr std::u32string_view neverClosesLine = U"「『（(";

bool mayBreakBetween(char32_t before, char32_t after)
{
    if (neverOpensLine.find(after) != std::u32string_view::npos ||
        neverClosesLine.find(before) != std::u32string_view::npos)
        return false;
    return before == U' ' || before >= firstIdeographicCode || after >= firstIdeographicCode;
}

std::string_view withoutTrailingSpaces(std::string_view text)
{
    // For a text of spaces alone npos + 1 wraps round to 0, which leaves nothing.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// The bytes of the paragraph's first line; at least one character's.
std::size_t firstLineLength(std::string_view paragraph, const Fits& fits)
{
    if (fits(withoutTrailingSpaces(paragraph)))
        return paragraph.size();

    const std::vector<Character> characters = decodeUtf8(paragraph);
    // One character is taken even if it does not fit, or breakIntoLines would never get on.
    std::size_t lastCut = characters.size() > 1 ? characters[1].offset : paragraph.size();
    std::size_t lastBreak = 0;
    for (std::size_t i = 1; i < characters.size(); ++i) {
        if (!fits(withoutTrailingSpaces(paragraph.substr(0, characters[i].offset))))
            break;
        lastCut = characters[i].offset;
        if (mayBreakBetween(characters[i - 1].code, characters[i].code))
            lastBreak = lastCut;
    }
    // With room for 7 letters, "hello world" is cut at 6, after the space, and "worldwide" at 7.
    return lastBreak > 0 ? lastBreak : lastCut;
}

} // namespace

std::vector<Character> decodeUtf8(std::string_view text)
{
    std::vector<Character> characters;
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        const auto byte = static_cast<unsigned char>(text[offset]);
        // No leading ones mean ASCII, one a continuation byte, more the start of a sequence. For
        // C3 A9 the bits 3 and 0x29 join to 0xE9.
        const int leadingOnes = std::countl_one(byte);
        const char32_t bits = byte & (0xFFU >> leadingOnes);
        if (leadingOnes == 1 && !characters.empty())
            characters.back().code = characters.back().code << 6U | bits;
        else
            characters.push_back({bits, offset});
    }
    return characters;
}

std::vector<std::string> breakIntoLines(std::string_view text, const Fits& fits)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::string_view paragraph = text.substr(0, text.find('\n'));
        const std::size_t length = firstLineLength(paragraph, fits);
        lines.emplace_back(withoutTrailingSpaces(paragraph.substr(0, length)));
        text.remove_prefix(length);
        // A newline goes only with the end of its paragraph. So "a\n\nb" gives an empty line in
        // the middle, but "a\n" gives just one line.
        if (text.starts_with('\n'))
            text.remove_prefix(1);
    }
    return lines;
}

} // namespace engine
