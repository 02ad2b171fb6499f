#pragma once

#include "engine/render/sprite.h"
#include "save/item_catalogue.h"

#include <array>
#include <string_view>

namespace engine {
class Animation;
class Dictionary;
} // namespace engine

namespace kart {

/// The eight sprites round the driver that show the player's equipment.
enum class KartPart { EngineFar, EngineNear, OptionFar, OptionNear, TireFar, TireNear, Body, Bumper };

constexpr std::array allKartParts{KartPart::EngineFar,  KartPart::EngineNear, KartPart::OptionFar,
                                  KartPart::OptionNear, KartPart::TireFar,    KartPart::TireNear,
                                  KartPart::Body,       KartPart::Bumper};

constexpr const char* driverFrameName = "racingkart_driver.png";
constexpr int driverZOrder = 40;
/// A part's endless animation or tint runs as an `engine::Speed` with this tag.
constexpr int partAnimationTag = 99;

/// The race draws the kart at half the size of its pictures, the garage and the shop at full size.
enum class KartSize { Race = 1, Full = 2 };

/// The category whose item decides how the part looks.
ItemCategory categoryOf(KartPart part);
int zOrderOf(KartPart part);

/// Places a part's sprite relative to the driver's box, shows the item's picture on it, and starts the
/// item's animation. The sprite is emptied and hidden when the item has no picture for this part.
/// Answers the frames that it cycles through, if it does.
engine::Animation* applyPartSprites(KartPart part, engine::Sprite* sprite, const engine::Rect& driverBox,
                                    std::string_view itemCode, KartSize size);

/// A sprite for each part.
class KartParts {
public:
    /// Adds them, still empty, to the driver's parent, and sorts the driver in among them.
    void createBeside(engine::Sprite* driver);
    /// Dresses one of them from an equipment dictionary; see `applyPartSprites`.
    engine::Animation* dress(KartPart part, const engine::Dictionary& equipment, KartSize size) const;

    engine::Sprite* operator[](KartPart part) const { return sprites_[static_cast<std::size_t>(part)]; }
    auto begin() const { return sprites_.begin(); }
    auto end() const { return sprites_.end(); }

private:
    engine::Sprite* driver_ = nullptr;
    std::array<engine::Ref<engine::Sprite>, allKartParts.size()> sprites_{};
};

} // namespace kart
