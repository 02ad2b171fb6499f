#pragma once

#include "save/kart_parameters.h"

#include <array>
#include <map>
#include <string_view>

namespace kart {

enum class ItemCategory { Tire, Body, Engine, Bumper, Option };

inline constexpr std::array allItemCategories{ItemCategory::Tire, ItemCategory::Body, ItemCategory::Engine,
                                              ItemCategory::Bumper, ItemCategory::Option};

/// The category's key in the save files.
constexpr const char* categoryKey(ItemCategory category)
{
    constexpr std::array keys{"tire", "body", "engine", "bumper", "option"};
    return keys[static_cast<std::size_t>(category)];
}

/// What a part can do in a race besides changing parameters. Each is one bit of a set.
namespace SpecialAbility {
constexpr unsigned FlapWing = 1;
constexpr unsigned RocketEngine = 2;
constexpr unsigned DrillBumper = 4;
constexpr unsigned ShieldBumper = 8;
} // namespace SpecialAbility

/// A kart part that the shop sells and the garage fits. Its texts live for the whole run.
struct Item {
    ItemCategory category = ItemCategory::Tire;
    /// Unique over the catalogue. The save files know a part by it.
    const char* itemCode = "";
    const char* name = "";
    /// In coins.
    int price = 0;
    /// The player level from which the shop sells it.
    int level = 1;
    /// The sprite frame of its caption.
    const char* label = "";
    /// Added to the kart's parameters while it is fitted; 0 where it makes no difference.
    KartParameters<float> changes{};
    /// A `SpecialAbility`, or 0.
    unsigned special1 = 0;
    /// Explains the ability. Null for a part without one.
    const char* description = nullptr;
};

/// The parts of one category by item index. Index 0 is the normal part, which everyone owns.
using CategoryItems = std::map<int, Item>;
using ItemDictionary = std::map<ItemCategory, CategoryItems>;

/// A copy of the whole catalogue, which the caller is free to thin out.
ItemDictionary createItemDictionary();

/// Null when the catalogue has no part of that code in that category.
const Item* findItem(const ItemDictionary& catalogue, ItemCategory category, std::string_view itemCode);

} // namespace kart
