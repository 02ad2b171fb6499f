#include "race/karts/kart_parts.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/core/value.h"
#include "engine/render/animate.h"
#include "engine/render/animation.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>
#include <optional>
#include <string>

using namespace engine;

namespace kart {
namespace {

using enum KartPart;

constexpr float secondsPerFrame = 0.125F;
constexpr float secondsPerTint = 0.1F;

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
    /// The frame is "racingkart_<picture>.png"; those of an animation end in "_0", "_1" and so on.
    std::string_view picture;
    int animationFrames = 0;
    /// In place of the slot's.
    std::optional<Point> offset{};
    std::optional<int> zOrder{};
    bool isRainbow = false;
};

constexpr PartLook looks[] = {
    {EngineFar, "engine1", "muffler_thick_back", 0, Point{-5, 30}},
    {EngineFar, "engine2", "muffler_back"},
    {EngineNear, "engine1", "muffler_thick_front", 0, Point{10, -2.5F}},
    {EngineNear, "engine2", "muffler_front", 0, Point{5, 35}},
    {EngineNear, "engine3", "booster", 0, Point{-22.5F, 15}, 49},
    {OptionFar, "option3", "wing_patapata_far", 2},
    {OptionNear, "normal_option", "wing_normal"},
    {OptionNear, "option1", "wing_darkred"},
    {OptionNear, "option2", "wing_high_grade"},
    {OptionNear, "option3", "wing_patapata_near", 2},
    {TireFar, "normal_tire", "tire_back_normal"},
    {TireFar, "tire1", "tire_back_studded", 3},
    {TireFar, "tire2", "tire_back_black"},
    {TireFar, "tire3", "tire_back_gold"},
    {TireNear, "normal_tire", "tire_front_normal"},
    {TireNear, "tire1", "tire_front_studded", 3},
    {TireNear, "tire2", "tire_front_black"},
    {TireNear, "tire3", "tire_front_gold"},
    {Body, "normal_body", "body_normal"},
    {Body, "body1", "body_darkred"},
    {Body, "body2", "body_black"},
    {.part = Body, .itemCode = "body3", .picture = "body_special", .isRainbow = true},
    {Bumper, "bumper1", "bumper_drill_0", 0, Point{105, 12.5F}},
    {Bumper, "bumper2", "shield"},
};

const PartSlot& slotOf(KartPart part)
{
    return slots[static_cast<std::size_t>(part)];
}

const PartLook* findLook(KartPart part, std::string_view itemCode)
{
    const auto* look = std::ranges::find_if(
        looks, [&](const PartLook& row) { return row.part == part && row.itemCode == itemCode; });
    return look == std::end(looks) ? nullptr : look;
}

/// At least one; those that no sheet holds are null.
std::vector<SpriteFrame*> framesOf(const PartLook& look)
{
    const std::string stem = "racingkart_" + std::string(look.picture);
    if (look.animationFrames == 0)
        return {SpriteFrameCache::get().find(stem + ".png")};

    std::vector<SpriteFrame*> frames;
    for (int index = 0; index < look.animationFrames; ++index)
        frames.push_back(SpriteFrameCache::get().find(stem + "_" + std::to_string(index) + ".png"));
    return frames;
}

Animation* startAnimation(Sprite* sprite, const PartLook& look, const std::vector<SpriteFrame*>& frames)
{
    const auto run = [sprite](Action* endless) {
        sprite->runAction(tagged(partAnimationTag, Speed::create(endless, 1.0F)));
    };
    if (look.isRainbow)
        run(createRainbowTint());
    if (look.animationFrames == 0)
        return nullptr;
    Animation* animation = Animation::create(frames, secondsPerFrame);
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
    const PartLook* look = findLook(part, itemCode);
    const Point offset = (look && look->offset ? *look->offset : slotOf(part).offset) * static_cast<float>(size);
    sprite->setPosition(driverBox.origin + Point{xs(offset.x), ys(offset.y)});
    if (look && look->zOrder)
        sprite->setZOrder(*look->zOrder);

    const std::vector<SpriteFrame*> frames = look ? framesOf(*look) : std::vector<SpriteFrame*>{nullptr};
    sprite->setVisible(frames.front() != nullptr);
    if (!frames.front()) {
        sprite->setTextureRect({});
        return nullptr;
    }
    sprite->setFrame(frames.front());
    return startAnimation(sprite, *look, frames);
}

Action* createRainbowTint()
{
    constexpr Color cyan{0, 255, 255};
    ActionList tints;
    for (Color color : {colors::red, colors::green, colors::blue, cyan, colors::yellow, colors::magenta, colors::white})
        tints.push_back(TintTo::create(secondsPerTint, color));
    return RepeatForever::create(Sequence::create(tints));
}

void KartParts::createBeside(Sprite* driver)
{
    driver_ = driver;
    driver->setZOrder(driverZOrder);
    for (KartPart part : allKartParts) {
        Sprite* sprite = Sprite::create();
        sprite->setScale(driver->getScale());
        driver->getParent()->addChild(sprite, zOrderOf(part));
        sprites_[static_cast<std::size_t>(part)] = sprite;
    }
}

Animation* KartParts::dress(KartPart part, const Dictionary& equipment, KartSize size) const
{
    const std::string itemCode = equipment.get(categoryKey(categoryOf(part))).asString();
    return applyPartSprites(part, (*this)[part], driver_->getBoundingBox(), itemCode, size);
}

} // namespace kart
