/*
 * Dresses the sprites round a driver from two tables: one gives each part its item category, depth
 * and place, the other tells which pictures an item shows on which part and may override depth and
 * place. Dressing goes from the part to its category, to the equipped item's code, to the matching
 * row, and ends in the sprite's place, frame and animation. The sprites must have been created
 * beside the driver first.
 */
#include "race/karts/kart_parts.h"

#include "engine/actions/composite_actions.h"
#include "engine/core/value.h"
#include "engine/render/animate.h"
#include "engine/render/animation.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "toolkit/actions/highlights.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>
#include <optional>
#include <string>

using namespace engine;

namespace kart {
namespace {

using enum KartPart;

// An animation of three pictures thus repeats every 0.375 s.
constexpr float secondsPerFrame = 0.125F;

/// Offsets lead from the lower left corner of the driver's box to the part's centre, at race size.
struct PartSlot {
    ItemCategory category;
    int zOrder;
    Point offset;
};

// clang-format off
/// In the order of `KartPart`.
constexpr PartSlot slots[] = {
    {ItemCategory::Engine, 10, {-7.75F, 55}},
    {ItemCategory::Engine, 90, {5, 37.5F}},
    {ItemCategory::Option, 20, {-12.5F, 42.5F}},
    {ItemCategory::Option, 70, {-7.5F, 32.5F}},
    {ItemCategory::Tire, 30, {18, 27.5F}},
    {ItemCategory::Tire, 50, {33.25F, 6.25F}},
    {ItemCategory::Body, 60, {55, 12.5F}},
    {ItemCategory::Bumper, 80, {90, 15}},
};
// clang-format on

/// How an item shows on one part.
struct PartLook {
    KartPart part;
    std::string_view itemCode;
    /// Several make an animation.
    std::array<std::string_view, 3> frames;
    /// In place of the slot's.
    std::optional<Point> offset{};
    // In place of the slot's, too: engine3 takes 49 instead of 90, which puts it just behind the
    // near tire at 50.
    std::optional<int> zOrder{};
    bool isRainbow = false;
};

// clang-format off
constexpr PartLook looks[] = {
    {EngineFar, "engine1", {"racingkart_muffler_thick_back.png"}, Point{-5, 30}},
    {EngineFar, "engine2", {"racingkart_muffler_back.png"}},
    {EngineNear, "engine1", {"racingkart_muffler_thick_front.png"}, Point{10, -2.5F}},
    {EngineNear, "engine2", {"racingkart_muffler_front.png"}, Point{5, 35}},
    {EngineNear, "engine3", {"racingkart_booster.png"}, Point{-22.5F, 15}, 49},
    {OptionFar, "option3", {"racingkart_wing_patapata_far_0.png", "racingkart_wing_patapata_far_1.png"}},
    {OptionNear, "normal_option", {"racingkart_wing_normal.png"}},
    {OptionNear, "option1", {"racingkart_wing_darkred.png"}},
    {OptionNear, "option2", {"racingkart_wing_high_grade.png"}},
    {OptionNear, "option3", {"racingkart_wing_patapata_near_0.png", "racingkart_wing_patapata_near_1.png"}},
    {TireFar, "normal_tire", {"racingkart_tire_back_normal.png"}},
    {TireFar, "tire1", {"racingkart_tire_back_studded_0.png",
                        "racingkart_tire_back_studded_1.png",
                        "racingkart_tire_back_studded_2.png"}},
    {TireFar, "tire2", {"racingkart_tire_back_black.png"}},
    {TireFar, "tire3", {"racingkart_tire_back_gold.png"}},
    {TireNear, "normal_tire", {"racingkart_tire_front_normal.png"}},
    {TireNear, "tire1", {"racingkart_tire_front_studded_0.png",
                         "racingkart_tire_front_studded_1.png",
                         "racingkart_tire_front_studded_2.png"}},
    {TireNear, "tire2", {"racingkart_tire_front_black.png"}},
    {TireNear, "tire3", {"racingkart_tire_front_gold.png"}},
    {Body, "normal_body", {"racingkart_body_normal.png"}},
    {Body, "body1", {"racingkart_body_darkred.png"}},
    {Body, "body2", {"racingkart_body_black.png"}},
    {.part = Body, .itemCode = "body3", .frames = {"racingkart_body_special.png"}, .isRainbow = true},
    {Bumper, "bumper1", {"racingkart_bumper_drill_0.png"}, Point{105, 12.5F}},
    {Bumper, "bumper2", {"racingkart_shield.png"}},
};
// clang-format on

const PartSlot& slotOf(KartPart part)
{
    // The enum value is the index, so a new part needs its row at the same place in the table.
    return slots[static_cast<std::size_t>(part)];
}

const PartLook* findLook(KartPart part, std::string_view itemCode)
{
    // An item may lack a row for a part: engine3 has one for EngineNear but none for EngineFar,
    // which is then left empty.
    const auto* look = std::ranges::find_if(
        looks, [&](const PartLook& row) { return row.part == part && row.itemCode == itemCode; });
    return look == std::end(looks) ? nullptr : look;
}

/// Answers the animation, if the look has one.
Animation* startAnimation(Sprite* sprite, const PartLook& look)
{
    // The Speed wrapper with a known tag lets other code find the running action and change its
    // pace.
    const auto run = [sprite](Action* endless) {
        sprite->runAction(tagged(partAnimationTag, Speed::create(endless, 1.0F)));
    };
    if (look.isRainbow)
        run(createRainbowTintAction());
    // A single picture needs no animation. A rainbow look with one picture gets its tint above and
    // still answers null.
    if (look.frames[1].empty())
        return nullptr;

    // Unused places in the array are empty, so the names end at the first empty one: two for the
    // flapping wing, three for the studded tire.
    const std::vector<std::string_view> names(look.frames.begin(), std::ranges::find(look.frames, ""));
    Animation* animation = Animation::createFromFrameNames(names, secondsPerFrame);
    run(RepeatForever::create(Animate::create(animation)));
    return animation;
}

} // namespace

ItemCategory categoryOf(KartPart part)
{
    return slotOf(part).category;
}

int zOrderOf(KartPart part)
{
    return slotOf(part).zOrder;
}

Animation* applyPartSprites(KartPart part, Sprite* sprite, const Rect& driverBox, std::string_view itemCode,
                            KartSize size)
{
    // This is null for an unknown code or a part that the item does not show on. The slot's offset
    // then still places the sprite.
    const PartLook* look = findLook(part, itemCode);
    // The size is the factor: the body's {55, 12.5} stays as it is in the race and becomes {110,
    // 25} at full size.
    const Point offset =
        (look && look->offset ? *look->offset : slotOf(part).offset) * static_cast<float>(size);
    sprite->setPosition(driverBox.origin + Point{xs(offset.x), ys(offset.y)});
    // Without a depth of its own the look leaves the sprite's as it was, so whoever dresses a
    // sprite again must first restore the one from zOrderOf.
    if (look && look->zOrder)
        sprite->setZOrder(*look->zOrder);

    const SpriteFrame* frame = look ? SpriteFrameCache::get().find(look->frames.front()) : nullptr;
    sprite->setVisible(frame != nullptr);
    if (!frame) {
        // Hiding alone would leave the old picture's size in the bounding box, which callers read.
        sprite->setTextureRect({});
        return nullptr;
    }
    sprite->setFrame(frame);
    return startAnimation(sprite, *look);
}

void KartParts::createBeside(Sprite* driver)
{
    driver_ = driver;
    // At 40 the driver sits between the far parts, at 10 to 30, and the near ones, from 50 up.
    driver->setZOrder(driverZOrder);
    for (KartPart part : allKartParts) {
        Sprite* sprite = Sprite::create();
        sprite->setScale(driver->getScale());
        driver->getParent()->addChild(sprite, zOrderOf(part));
        // The reference held here keeps the sprite alive even after it is removed from its parent.
        sprites_[static_cast<std::size_t>(part)] = sprite;
    }
}

Animation* KartParts::dress(KartPart part, const Dictionary& equipment, KartSize size) const
{
    // Two parts may share a category, as both wings do, and then get the same code. The string is
    // a local because the call below takes just a view of it.
    const std::string itemCode = equipment.get(categoryKey(categoryOf(part))).asString();
    // The box is read now, so the driver needs its frame and place beforehand, and a later move of
    // the driver does not carry the parts along.
    return applyPartSprites(part, (*this)[part], driver_->getBoundingBox(), itemCode, size);
}

} // namespace kart
