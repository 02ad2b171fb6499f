/*
 * Packs frames into one texture and describes their places in a property list. Each frame gets a
 * box that includes its margin. The boxes are tried in growing textures until they all fit, then
 * the pixels and entries are written in the frames' order.
 */
#include "bake/pictures/sheet.h"

#include <fmt/format.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {
namespace {

/// Around each frame lie its repeated edge and then clear pixels, this many in all.
constexpr int margin = 2;
constexpr int bleed = 1;
constexpr int smallestSide = 64;

// fmt turns doubled braces into single ones, so a 30 by 20 frame at (2, 2) gets {{2,2},{30,20}}.
// The place is that of the frame itself, without its repeated edge.
constexpr const char* frameEntry = R"(    <key>{0}</key>
    <dict>
      <key>frame</key><string>{{{{{1},{2}}},{{{3},{4}}}}}</string>
      <key>offset</key><string>{{0,0}}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{{{0,0}},{{{3},{4}}}}}</string>
      <key>sourceSize</key><string>{{{3},{4}}}</string>
    </dict>
)";

constexpr const char* document = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
{0}  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>size</key><string>{{{1},{2}}}</string>
    <key>textureFileName</key><string>{3}</string>
  </dict>
</dict>
</plist>
)";

bool place(std::vector<stbrp_rect>& boxes, int width, int height)
{
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, height, nodes.data(), width);
    return stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size())) != 0;
}

} // namespace

std::optional<Sheet> packSheet(const std::map<std::string, Image>& frames, const std::string& textureName)
{
    std::vector<stbrp_rect> boxes;
    for (const auto& [name, image] : frames) {
        stbrp_rect& box = boxes.emplace_back();
        box.w = image.width() + 2 * margin;
        box.h = image.height() + 2 * margin;
    }

    int width = smallestSide;
    int height = smallestSide;
    // Doubles the width, then the height: 64x64, 128x64, 128x128 and so on. The width leads, so
    // once the height is at its limit both are. Each try places all the boxes anew.
    while (!place(boxes, width, height)) {
        if (height == maxImageSide)
            return std::nullopt;
        (width == height ? width : height) *= 2;
    }

    Image texture(width, height);
    std::string entries;
    // The packer leaves the boxes in the order it was given, so walking both lists together pairs
    // each box with its frame.
    auto box = boxes.begin();
    for (const auto& [name, image] : frames) {
        const int left = box->x + margin;
        const int top = box->y + margin;
        texture.paste(image, left, top, bleed);
        entries += fmt::format(frameEntry, name, left, top, image.width(), image.height());
        ++box;
    }
    return Sheet{std::move(texture), fmt::format(document, entries, width, height, textureName)};
}

} // namespace bake
