/*
 * Mirrors the player's save files in memory and gives them their defaults, which are derived from
 * the item catalogue. Construction and `readKartStatus` load all the mirrors first and then mend
 * what was read, so the mending code can count on loaded values. Later changes are made to the
 * mirrors and reach the disk by separate writes.
 */
#include "save/player_status.h"

#include "engine/files/file_io.h"
#include "engine/files/files.h"
#include "engine/files/user_defaults.h"
#include "engine/scene/stage.h"

using namespace engine;

namespace kart {
namespace {

constexpr std::string_view equipmentFile = "equipment.xml";
constexpr std::string_view powerFile = "power.xml";
constexpr std::string_view usageTotalsFile = "accmulate.xml";
constexpr std::string_view purchasesFile = "purchase_data.xml";

// Relies on each category having a part at index 0; `at` throws if one has none.
Dictionary normalEquipment(const ItemDictionary& catalogue)
{
    Dictionary equipment;
    for (const auto& [category, items] : catalogue)
        equipment.set(categoryKey(category), items.at(0).itemCode);
    return equipment;
}

// Built from the normal equipment, so that what is fitted by default is also owned. Each code
// becomes a list of one: "normal_tire" under "tire" turns into an array holding just
// "normal_tire".
Dictionary normalPurchases(const ItemDictionary& catalogue)
{
    Dictionary purchases;
    for (const auto& [key, itemCode] : normalEquipment(catalogue))
        purchases.set(key, Array{itemCode});
    return purchases;
}

Dictionary zeroParameters()
{
    Dictionary parameters;
    for (KartParameter parameter : allKartParameters)
        parameters.set(parameterKey(parameter), "0");
    return parameters;
}

} // namespace

PlayerStatus* PlayerStatus::getInstance()
{
    return &Stage::get().service<PlayerStatus>();
}

void PlayerStatus::purgeInstance()
{
    Stage::get().endService<PlayerStatus>();
}

// The defaults are built from `catalogue_`, so it must stay declared before the mirrors in the
// class: members are initialised in the order of declaration.
PlayerStatus::PlayerStatus()
    : equipment_(equipmentFile, normalEquipment(catalogue_)), power_(powerFile, zeroParameters()),
      usageTotals_(usageTotalsFile, zeroParameters()), purchases_(purchasesFile, normalPurchases(catalogue_))
{
    readKartStatus();
}

void PlayerStatus::reset()
{
    isDead = false;
    isRacing = false;
    isGoalReached = false;
    raceUsage_ = {};
}

void PlayerStatus::readKartStatus()
{
    for (Mirror* mirror : {&equipment_, &power_, &usageTotals_, &purchases_})
        mirror->read();

    // An empty equipment is left for its first reader, who also writes it back.
    if (!equipment_.values.empty())
        mendEquipment();
    // Needs no test for emptiness, since it first fills in missing keys. The parameter files are
    // tested one by one inside their own function.
    mendPurchases();
    mendParameterFiles();
}

void PlayerStatus::removeInterruptedWrites()
{
    removeStaleTemporaries(getWritablePath(), {equipmentFile, powerFile, usageTotalsFile, purchasesFile,
                                               UserDefaults::fileName});
}

std::string PlayerStatus::getWritablePath()
{
    return Files::get().writablePath("");
}

// The reference leads to the mirror's own values, so what a caller sets through it is what the
// next write saves.
Dictionary& PlayerStatus::refilled(Mirror& mirror)
{
    if (mirror.values.empty()) {
        mirror.reset();
        mirror.write();
    }
    return mirror.values;
}

PlayerStatus::Mirror::Mirror(std::string_view fileName, Dictionary initial)
    : file(getWritablePath().append(fileName)), defaults(std::move(initial))
{
}

void PlayerStatus::Mirror::read()
{
    // Defaults replace only a load that gives no value. A file that loads as an empty dictionary
    // stays empty here.
    values = file.load().value_or(defaults);
}

void PlayerStatus::Mirror::mend()
{
    // Only the kind is compared. An array of unknown item codes passes, and keys that the defaults
    // lack are left alone.
    for (const auto& [key, fallback] : defaults) {
        if (values.get(key).type() != fallback.type())
            values.set(key, fallback);
    }
}

} // namespace kart
