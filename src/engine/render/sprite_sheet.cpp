/*
 * Turns a sheet's property list into frame layouts plus a list of faults. `parse` picks the key
 * names by format, then sends each frame through `parseFrame`, which reads the numbers, and
 * `faultOf`, which judges them. A bad frame becomes a fault and the rest are still read; only a
 * list without a frames dictionary fails as a whole. Whether a frame fits its actual picture is
 * left to the caller, since no picture is opened here.
 */
#include "engine/render/sprite_sheet.h"

#include "engine/core/text.h"
#include "engine/core/value.h"
#include "engine/files/file_io.h"
#include "engine/render/image.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// The names under which one family of formats stores the same four facts, so that a single
// `parseFrame` serves them all.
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
    // A text with too few or too many numbers is refused whole, so a caller does not see a
    // half-filled array.
    if (pieces.size() != Count)
        return std::nullopt;
    std::array<float, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i)
        numbers[i] = leadingFloat(pieces[i]);
    return numbers;
}

std::optional<FrameLayout> parseFrame(const Dictionary& frame, const FrameKeys& keys)
{
    // The rectangle is the only entry a frame must have. Without a readable offset it counts as
    // centred, and without a whole size as untrimmed.
    const auto rect = numbersOf<4>(frame.get(keys.rect));
    if (!rect)
        return std::nullopt;
    const auto [x, y, width, height] = *rect;
    const auto [offsetX, offsetY] = numbersOf<2>(frame.get(keys.offset)).value_or(std::array{0.0F, 0.0F});
    const auto [fullWidth, fullHeight] =
        numbersOf<2>(frame.get(keys.originalSize)).value_or(std::array{width, height});
    return FrameLayout{{x, y, width, height},
                       frame.get(keys.isRotated).asBool(),
                       {offsetX, offsetY},
                       {fullWidth, fullHeight}};
}

/// Whether a number lies in [low, high], which nothing that is not a number does.
bool isWithin(float number, float low, float high)
{
    return number >= low && number <= high;
}

/// Why no picture could show the frame as it is laid out; nothing when one could.
std::string_view faultOf(const FrameLayout& layout)
{
    constexpr auto largest = static_cast<float>(Image::maxSide);
    const Rect& rect = layout.rect;
    if (!isWithin(rect.origin.x, 0, largest) || !isWithin(rect.origin.y, 0, largest) ||
        !isWithin(rect.size.width, 0, largest) || !isWithin(rect.size.height, 0, largest))
        return "has no valid rectangle";
    // A rotated frame swaps its sides in the texture: one of 30 by 50 takes up 50 across and 30
    // down.
    const Size stored = layout.isRotated ? Size{rect.size.height, rect.size.width} : rect.size;
    // Origin and size can each be in range while their sum is not, so the far edge needs a test of
    // its own.
    if (rect.origin.x + stored.width > largest || rect.origin.y + stored.height > largest)
        return "reaches outside the picture";
    const Size whole = layout.originalSize;
    // A rectangle may be trimmed to nothing, but the whole must still measure at least one pixel.
    if (!isWithin(whole.width, std::max(rect.size.width, 1.0F), largest) ||
        !isWithin(whole.height, std::max(rect.size.height, 1.0F), largest))
        return "has a whole size that is smaller than its rectangle or larger than a picture can be";
    // Half a pixel either way, for the rounding of a packer that writes whole offsets.
    const float slackX = (whole.width - rect.size.width + 1) / 2;
    const float slackY = (whole.height - rect.size.height + 1) / 2;
    // With a whole width of 101 and a trimmed width of 40, the exact limit is 30.5 and the slack
    // 31, so an offset rounded to 31 still passes.
    if (!isWithin(layout.offset.x, -slackX, slackX) || !isWithin(layout.offset.y, -slackY, slackY))
        return "is trimmed from outside its whole picture";
    return {};
}

std::string textureFileOf(const Dictionary& metadata, const std::string& sheetFile)
{
    const std::string name = metadata.get("textureFileName").asString();
    // Without a name in the metadata, "hero.plist" leads to "hero.png". A sheet name without a dot
    // keeps its full length, as `substr` then takes everything.
    return name.empty() ? sheetFile.substr(0, sheetFile.rfind('.')) + ".png" : pathBeside(sheetFile, name);
}

} // namespace

Result<SpriteSheet> SpriteSheet::parse(const Dictionary& root, const std::string& file)
{
    const Value& frames = root.get("frames");
    if (!frames.isDictionary())
        return Failure{file, "the sheet has no frames"};
    const Dictionary& metadata = root.get("metadata").asDictionary();
    // Only format 3 has its own keys; any other value is read with the older ones.
    const FrameKeys& keys = metadata.get("format").asInt() == 3 ? format3Keys : olderKeys;

    SpriteSheet sheet{textureFileOf(metadata, file), {}, {}};
    for (const DictionaryEntry& frame : frames.asDictionary()) {
        const std::optional<FrameLayout> layout = parseFrame(frame.value.asDictionary(), keys);
        const std::string_view fault = layout ? faultOf(*layout) : "has no valid rectangle";
        if (fault.empty())
            sheet.entries.push_back({frame.key, *layout});
        else
            sheet.faults.push_back("the frame " + frame.key + " " + std::string(fault));
    }
    return sheet;
}

} // namespace engine
