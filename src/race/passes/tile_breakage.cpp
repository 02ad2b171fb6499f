/*
 * Swaps a broken tile for a sprite of its pieces, which plays a short animation and hides itself.
 * The sprite stays in the batch, tagged with the tile's id, and is used again when the same tile
 * breaks later.
 */
#include "race/passes/tile_breakage.h"

#include "app/sound.h"
#include "engine/actions/actions.h"
#include "engine/render/animate.h"
#include "engine/render/animation_cache.h"
#include "engine/render/sprite_batch.h"
#include "race/karts/car_node.h"
#include "toolkit/p_scale_util.h"

using namespace engine;

namespace kart {
namespace {

constexpr float secondsPerFrame = 0.125F;

Animation* animationOf(const Breakage& breakage)
{
    return AnimationCache::get().findOrAdd(breakage.animationName, [&] {
        return Animation::createFromFrameNames({breakage.frames[0], breakage.frames[1]}, secondsPerFrame);
    });
}

/// Each tile keeps its sprite for the next race.
Sprite* piecesOf(const Sprite* tile, const Breakage& breakage, SpriteBatch* batch)
{
    const int tag = static_cast<int>(tile->getId());
    auto* pieces = static_cast<Sprite*>(batch->getChildByTag(tag));
    if (!pieces) {
        pieces = Sprite::create();
        batch->addChild(pieces, 0, tag);
    }

    // Starts again from the first frame, as an earlier run may have left another one. The size
    // read on the next line depends on it.
    pieces->initFromFrameName(breakage.frames[0]);
    const Point middle = tile->getPosition() + Point{pieces->getContentSize().width / 2, ys(breakage.rise)};
    // Tile and batch have different parents, so the point goes through world space.
    pieces->setPosition(batch->convertToNodeSpace(tile->getParent()->convertToWorldSpace(middle)));
    return pieces;
}

} // namespace

void breakTile(Sprite* tile, const Breakage& breakage, CarNode* car, SpriteBatch* batch)
{
    tile->setVisible(false);

    Sprite* pieces = piecesOf(tile, breakage, batch);
    // An earlier run ended hidden, so the sprite must be shown again. Out of the frame no action
    // would hide it afterwards, so it stays hidden.
    pieces->setVisible(car->isFramein);
    if (car->isFramein)
        pieces->runAction(Sequence::create({Animate::create(animationOf(breakage)), Hide::create()}));
    // Two frames of 0.125 seconds give 0.25 seconds, as long as the animation, whether or not the
    // car is in the frame.
    car->stress(secondsPerFrame * static_cast<float>(breakage.frames.size()));
    if (car->isFrameinReal)
        Sound::getInstance()->effect(EffectName::Knock);
}

} // namespace kart
