#pragma once

#include "engine/core/value.h"
#include "engine/files/save_file.h"
#include "save/item_catalogue.h"
#include "save/kart_parameters.h"
#include "save/progression.h"

#include <string>
#include <string_view>
#include <vector>

namespace kart {

/// The player's kart as it is saved, and the little race state that karts, obstacles and the race
/// scene share. It mirrors four files of the writable directory, and lives as long as the stage.
///
/// A file that is missing or damaged gives its defaults, which stay in memory until the first write.
/// What the game could not have written there is mended as it is read, and so in the file at its next
/// write. A write that fails answers false, is logged, and leaves the old file whole.
class PlayerStatus {
public:
    /// A parameter's use counts this often in one race at most.
    static constexpr unsigned maxUsesPerRace = 30;

    static PlayerStatus* getInstance();
    /// Ends the store, with whatever has not been written. The next use makes a new one.
    static void purgeInstance();
    /// Loads the four files.
    PlayerStatus();

    /// Removes the temporary files that writes of the save files and the user defaults left behind,
    /// when the game that made them died during a write. Those of a game still running stay.
    static void removeInterruptedWrites();

    /// The player has crashed out. No rule of the game ends a race this way.
    bool isDead = false;
    /// Set when the countdown ends. Obstacles and course gimmicks move only while it is.
    bool isRacing = false;
    /// Keeps a second contact with the goal from counting.
    bool isGoalReached = false;
    /// The race's help is still to be shown. `reset` leaves it alone.
    bool isFirstPlay = false;

    /// Readies the flags and the usage counters for a new race.
    void reset();

    /// Loads the four files again, dropping whatever has not been written.
    void readKartStatus();
    /// The directory of the save files, ending in a separator.
    static std::string getWritablePath();

    const ItemDictionary& getCategoryDict() const { return catalogue_; }

    // The fitted parts: an item code under each `categoryKey`. A code that is not one of that category
    // counts as the category's normal part.
    engine::Dictionary& getEquipmentDict() { return refilled(equipment_); }
    void resetEquipmentDict() { equipment_.reset(); }
    bool writeToFileEquipmentDict() { return equipment_.write(); }
    std::string getEquippedCode(ItemCategory category);
    /// In memory only.
    void equip(const Item& item);
    /// The `SpecialAbility` bits of the fitted parts.
    unsigned getSpecialAbilities();
    /// The base values plus the changes of the parts in `equipment`. An unknown code adds nothing.
    KartSpec getCurrentKartSpec(const engine::Dictionary& equipment) const;

    // The owned parts: an array of item codes under each `categoryKey`, in order of purchase, starting
    // with the normal part. A code that is not one of that category counts as the normal part.
    engine::Dictionary& getPurchaseDataDict() { return purchases_.values; }
    void resetPurchaseDataDict() { purchases_.reset(); }
    bool writeToFilePurchaseDataDict() { return purchases_.write(); }
    bool owns(const Item& item) const;
    /// Saves the part as owned and takes its price from the coin bank. When it cannot be saved, the
    /// answer is false and nothing has changed.
    bool purchase(const Item& item);

    // The grown parameters: a decimal text under each `parameterKey`.
    engine::Dictionary& getPowerDict() { return refilled(power_); }
    void resetPowerDict() { power_.reset(); }
    bool writeToFilePowerDict() { return power_.write(); }
    /// What is missing, of the wrong kind or not finite counts as 0, and a number outside 0 to
    /// `maxGrownParameter` as the nearer end.
    GrownParameters getGrownParameters();

    // The usage totals: a decimal text under each `parameterKey`.
    engine::Dictionary& getAccmulateDict() { return refilled(usageTotals_); }
    void resetAccmulateDict() { usageTotals_.reset(); }
    bool writeToFileAccmulateDict() { return usageTotals_.write(); }
    /// What is missing or of the wrong kind counts as 0, and a number outside the range of an `int` as
    /// the nearer end.
    UsageCounts getUsageTotals();

    // This race's usage counters.
    unsigned getAccmulatePerformance() const { return raceUsage_.performance; }
    unsigned getAccmulateWeight() const { return raceUsage_.weight; }
    unsigned getAccmulateHandle() const { return raceUsage_.handle; }
    unsigned getAccmulateOffroad() const { return raceUsage_.offroad; }
    void setAccmulatePerformance(unsigned count) { raceUsage_.performance = count; }
    void setAccmulateWeight(unsigned count) { raceUsage_.weight = count; }
    void setAccmulateHandle(unsigned count) { raceUsage_.handle = count; }
    void setAccmulateOffroad(unsigned count) { raceUsage_.offroad = count; }
    /// Raises a counter by one, up to `maxUsesPerRace`.
    void countUse(KartParameter parameter);

    /// The first step at the goal: adds this race's counters to the usage totals and writes them.
    void bookUsage();
    /// The last step at the goal: grows the parameters once for each level gained, by this race's
    /// counters plus the totals from before the race, and writes them. Then the counters and the
    /// totals in memory start again from 0. The answer holds one record a level.
    std::vector<LevelUpRecord> bookGrowth(int levelsGained, const UsageCounts& usageSnapshot);

private:
    /// One save file and its contents in memory.
    struct Mirror {
        Mirror(std::string_view fileName, engine::Dictionary initial);

        void read();
        void reset() { values = defaults; }
        bool write() { return file.save(values); }
        /// Gives each entry that is missing or of another kind than its default that default.
        void mend();

        engine::SaveFile file;
        const engine::Dictionary defaults;
        engine::Dictionary values;
    };

    /// A mirror without entries gets its defaults, and is written at once.
    static engine::Dictionary& refilled(Mirror& mirror);

    // Each gives what was read the values that it counts as.
    void mendEquipment();
    void mendPurchases();
    void mendParameterFiles();

    const ItemDictionary catalogue_ = createItemDictionary();
    Mirror equipment_;
    Mirror power_;
    Mirror usageTotals_;
    Mirror purchases_;
    UsageCounts raceUsage_;
};

} // namespace kart
