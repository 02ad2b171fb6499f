#pragma once

#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/tilemap/tileset.h"

namespace engine {

/// How to show one cell's tile.
struct TilePicture {
    FrameLayout layout;
    bool isFlipX = false;
    bool isFlipY = false;
};

/// A tileset's tiles on a texture of their own, each framed by a copy of its edge pixels. Smooth
/// sampling then never reaches a neighbour in the picture, so no seams show at any zoom.
/// Tilesets that cut the same picture the same way share the texture.
class TileAtlas {
public:
    /// The tileset must outlive it.
    explicit TileAtlas(const Tileset& tileset);

    const Tileset& getTileset() const { return *tileset_; }
    /// Null when the picture could not be loaded.
    Texture* getTexture() const { return texture_; }
    /// For a cell, with its flip bits, whose tile the tileset holds.
    TilePicture pictureOf(Gid cell) const;
    /// Whether no pixel of a tile that the tileset holds lets anything through.
    bool isOpaque(Gid gid) const;

private:
    class Sheet;

    const Tileset* tileset_;
    Gid columns_;
    /// A `Sheet`.
    Ref<Texture> texture_;
};

} // namespace engine
