/*
 * Loads sprite sheets and single images into the engine's caches. The sheets go to the sprite
 * frame cache and the other images to the texture cache. The files listed as resident are also
 * referenced from a service of the stage, which outlives the call.
 */
#include "screens/image_loader.h"

#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"

#include <vector>

using namespace engine;

namespace kart {
namespace {

constexpr const char* residentFiles[] = {"stars.png",
                                         "stars_grayscale.png",
                                         "Comet.png",
                                         "circle.png",
                                         "fire.png",
                                         "coin_shaded.png",
                                         "count_number_ranking.png",
                                         "count_number_clear.png",
                                         "count_time_game.png",
                                         "hit.png",
                                         "number.png",
                                         "object1.png",
                                         "snow.png"};

/// Keeps its textures in the cache for the whole run, also while nothing shows them.
struct ResidentTextures {
    std::vector<Ref<Texture>> textures;
};

/// Also on an old device, where the soft shading of buttons would show bands in 16 bits.
void loadSheetInFullColor(std::string_view file)
{
    TextureCache& textures = TextureCache::get();
    // The default format applies to whatever the cache loads next, so it is saved here and put
    // back after the sheet. Otherwise the images that follow would take 32 bits per pixel as well.
    const PixelFormat usualFormat = textures.getDefaultPixelFormat();
    textures.setDefaultPixelFormat(PixelFormat::Rgba8888);
    (void)SpriteFrameCache::get().loadSheet(file);
    textures.setDefaultPixelFormat(usualFormat);
}

} // namespace

void ImageLoader::load()
{
    (void)SpriteFrameCache::get().loadSheet("obstacleAndItems.plist");
    loadSheetInFullColor("controlls_and_others.plist");
    (void)SpriteFrameCache::get().loadSheet("player.plist");

    TextureCache& textures = TextureCache::get();
    for (const char* file : residentFiles)
        Stage::get().service<ResidentTextures>().textures.emplace_back(textures.load(file));
    // These two are loaded ahead but get no lasting reference here, unlike the resident files.
    textures.load("bg_top.png");
    textures.load("title.png");
}

} // namespace kart
