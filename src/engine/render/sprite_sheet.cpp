#include "engine/render/sprite_sheet.h"

#include "engine/core/text.h"
#include "engine/core/value.h"
#include "engine/files/file_io.h"

#include <array>

namespace engine {

namespace {

struct FrameKeys {
    std::string_view rect, isRotated, offset, originalSize;
};

constexpr FrameKeys olderKeys{"frame", "rotated", "offset", "sourceSize"};
constexpr FrameKeys format3Keys{"textureRect", "textureRotated", "spriteOffset", "spriteSourceSize"};

/// The numbers of a text such as "{{1,2},{3,4}}". Nothing unless there are exactly `Count`.
template <std::size_t Count>
std::optional<std::array<float, Count>> numbersOf(const Value& value)
{
    const std::string text = value.asString();
    const std::vector<std::string_view> pieces = split(text, "{}, ");
    if (pieces.size() != Count)
        return std::nullopt;
    std::array<float, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i)
        numbers[i] = leadingFloat(pieces[i]);
    return numbers;
}

std::optional<FrameLayout> parseFrame(const Dictionary& frame, const FrameKeys& keys)
{
    const auto rect = numbersOf<4>(frame.get(keys.rect));
    if (!rect)
        return std::nullopt;
    const auto [x, y, width, height] = *rect;
    const auto [offsetX, offsetY] = numbersOf<2>(frame.get(keys.offset)).value_or(std::array{0.0F, 0.0F});
    const auto [fullWidth, fullHeight] =
        numbersOf<2>(frame.get(keys.originalSize)).value_or(std::array{width, height});
    if (x < 0 || y < 0 || width < 0 || height < 0 || fullWidth < 0 || fullHeight < 0)
        return std::nullopt;
    return FrameLayout{{x, y, width, height},
                       frame.get(keys.isRotated).asBool(),
                       {offsetX, offsetY},
                       {fullWidth, fullHeight}};
}

std::string textureFileOf(const Dictionary& metadata, const std::string& sheetFile)
{
    const std::string name = metadata.get("textureFileName").asString();
    return name.empty() ? sheetFile.substr(0, sheetFile.rfind('.')) + ".png" : pathBeside(sheetFile, name);
}

} // namespace

Result<SpriteSheet> SpriteSheet::parse(const Dictionary& root, const std::string& file)
{
    const Value& frames = root.get("frames");
    if (!frames.isDictionary())
        return Failure{file, "the sheet has no frames"};
    const Dictionary& metadata = root.get("metadata").asDictionary();
    const FrameKeys& keys = metadata.get("format").asInt() == 3 ? format3Keys : olderKeys;

    SpriteSheet sheet{textureFileOf(metadata, file), {}};
    for (const DictionaryEntry& frame : frames.asDictionary()) {
        const std::optional<FrameLayout> layout = parseFrame(frame.value.asDictionary(), keys);
        if (!layout)
            return Failure{file, "the frame " + frame.key + " has no valid rectangle"};
        sheet.entries.push_back({frame.key, *layout});
    }
    return sheet;
}

} // namespace engine
