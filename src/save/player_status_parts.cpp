/*
 * Works out which parts are fitted and owned, and what the fitted ones add up to. Saved codes are
 * resolved against the catalogue in two ways: mending replaces an unknown code with the category's
 * normal part, while the sums over fitted parts leave it out. Fitting a part changes memory only,
 * whereas buying one writes the file before any coins are taken.
 */
#include "save/player_status.h"

#include "save/saved_progress.h"

#include <algorithm>

using namespace engine;

namespace kart {
namespace {

// The pointers lead into `catalogue`, which must outlive them. A category whose code is unknown
// adds no entry, so a position in the result does not tell the category.
std::vector<const Item*> fittedItems(const ItemDictionary& catalogue, const Dictionary& equipment)
{
    std::vector<const Item*> items;
    for (ItemCategory category : allItemCategories) {
        if (const Item* item = findItem(catalogue, category, equipment.get(categoryKey(category)).asString()))
            items.push_back(item);
    }
    return items;
}

/// The part of the category that `code` counts as.
const Item& partOrNormal(const CategoryItems& items, const Value& code)
{
    // The kind is tested first, so that a value that is not text goes to the normal part without
    // being converted.
    for (const auto& [index, item] : items) {
        if (code.isText() && item.itemCode == code.asString())
            return item;
    }
    return items.at(0);
}

} // namespace

void PlayerStatus::mendEquipment()
{
    for (const auto& [category, items] : catalogue_) {
        const char* key = categoryKey(category);
        equipment_.values.set(key, partOrNormal(items, equipment_.values.get(key)).itemCode);
    }
}

void PlayerStatus::mendPurchases()
{
    // Must come first: it makes sure that each category has an array, which the dereference below
    // relies on.
    purchases_.mend();
    for (const auto& [category, items] : catalogue_) {
        Array& owned = *purchases_.values.find(categoryKey(category))->array();
        // The normal part is everyone's from the start, and no part is bought twice.
        Array mended{items.at(0).itemCode};
        // Keeps the order of purchase. For tires, "tire2", an unknown code and "tire2" again
        // become "normal_tire", "tire2": the unknown code counts as the normal part, which is
        // already there.
        for (const Value& code : owned) {
            const Value part(partOrNormal(items, code).itemCode);
            if (std::find(mended.begin(), mended.end(), part) == mended.end())
                mended.push_back(part);
        }
        owned = std::move(mended);
    }
}

std::string PlayerStatus::getEquippedCode(ItemCategory category)
{
    return getEquipmentDict().get(categoryKey(category)).asString();
}

void PlayerStatus::equip(const Item& item)
{
    getEquipmentDict().set(categoryKey(item.category), item.itemCode);
}

unsigned PlayerStatus::getSpecialAbilities()
{
    unsigned abilities = 0;
    // Abilities are separate bits, so they combine: the rocket engine (2) with the flap wing (1)
    // gives 3.
    for (const Item* item : fittedItems(catalogue_, getEquipmentDict()))
        abilities |= item->special1;
    return abilities;
}

KartSpec PlayerStatus::getCurrentKartSpec(const Dictionary& equipment) const
{
    KartSpec spec;
    spec.performance = powerParamDefaultPerformance;
    spec.weight = powerParamDefaultWeight;
    spec.handle = powerParamDefaultHandle;
    spec.offroad = powerParamDefaultOffRoad;
    spec.speed = powerParamDefaultSpeed;

    // Changes may be negative. On the initial base values "tire1" takes performance from 2.0 to
    // 1.5 and raises offroad from 1.0 to 3.5. Speed is no `KartParameter`, so parts leave it
    // alone.
    for (const Item* item : fittedItems(catalogue_, equipment)) {
        for (KartParameter parameter : allKartParameters)
            spec[parameter] += item->changes[parameter];
    }
    return spec;
}

bool PlayerStatus::owns(const Item& item) const
{
    const Array& owned = purchases_.values.get(categoryKey(item.category)).asArray();
    return std::find(owned.begin(), owned.end(), Value(item.itemCode)) != owned.end();
}

// Coins, player level and earlier ownership are not looked at here; that is up to the caller.
bool PlayerStatus::purchase(const Item& item)
{
    // Callers can edit the dictionary through `getPurchaseDataDict`, so the array is made sure of
    // again before it is dereferenced.
    purchases_.mend();
    Array& owned = *purchases_.values.find(categoryKey(item.category))->array();
    owned.emplace_back(item.itemCode);
    if (!writeToFilePurchaseDataDict()) {
        // Takes back the code just added, so that memory does not show a part that was not saved.
        owned.pop_back();
        return false;
    }
    // Paid only after the write has succeeded, so a failed save costs nothing.
    progress::spendCoins(item.price);
    return true;
}

} // namespace kart
