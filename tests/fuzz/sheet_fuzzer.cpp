/*
 * Feeds arbitrary text to the property list reader, then to the sprite sheet reader, and builds a
 * sprite from each frame of an accepted sheet.
 */
#include "fuzz/fuzzer.h"

#include "engine/files/property_list.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"

#include <cmath>

using namespace engine;

namespace {

void readSheet(std::string_view text)
{
    const Result<Value> root = parsePropertyList(text, "sheet.plist");
    if (!root)
        return;
    const Result<SpriteSheet> sheet = SpriteSheet::parse(root->asDictionary(), "sheet.plist");
    if (!sheet)
        return;
    for (const SpriteSheet::Entry& entry : sheet->entries) {
        // The layout comes from the input and need not fit the picture of 64 by 64 pixels, yet the
        // sprite's size must be finite.
        SpriteFrame* frame = SpriteFrame::create(TextureCache::get().find("picture.png"), entry.layout);
        const Size size = Sprite::createFromFrame(frame)->getContentSize();
        fuzz::require(std::isfinite(size.width) && std::isfinite(size.height));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::run(data, size, readSheet);
}
