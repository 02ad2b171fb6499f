/*
 * Checks the catalogue of parts, the sums that make up a kart, and the booking of a race into
 * usage totals and grown parameters. Booking runs in two steps: bookUsage adds the race's counts
 * to the totals, and bookGrowth then turns the totals into points for each level gained. Results
 * are read back from the files as well as from memory.
 */
#include "save/player_status_fixture.h"

#include <set>

using namespace engine;
using namespace kart;

namespace {

using PlayerStatusTest = PlayerStatusFixture;

TEST(ItemCatalogue, EachCategoryStartsWithAFreePlainPartAndNoCodeOrAbilityRepeats)
{
    std::set<std::string> codes;
    // A multiset, since a plain set would swallow an ability that two parts share.
    std::multiset<unsigned> abilities;
    for (const auto& [category, items] : createItemDictionary()) {
        EXPECT_EQ(items.at(0).itemCode, std::string("normal_") + categoryKey(category));
        EXPECT_EQ(items.at(0).price, 0);
        EXPECT_EQ(items.at(0).changes, KartParameters<float>{});
        for (const auto& [index, part] : items) {
            codes.insert(part.itemCode);
            EXPECT_EQ(part.special1 != 0, part.description != nullptr) << part.itemCode;
            if (part.special1 != 0)
                abilities.insert(part.special1);
        }
    }
    // A code used twice would be stored once and leave fewer than 19.
    EXPECT_EQ(codes.size(), 19U);
    EXPECT_EQ(abilities, (std::multiset<unsigned>{1, 2, 4, 8}));
}

TEST_F(PlayerStatusTest, AKartIsTheBaseValuesPlusItsParts)
{
    const struct {
        Dictionary parts;
        KartParameters<float> expected;
        unsigned abilities;
    } cases[] = {
        // performance, weight, handle, offroad
        {equipment(), {2.0F, 1.5F, 2.5F, 1.0F}, 0},
        {equipment("tire1", "body3", "engine2", "bumper2", "option3"), {5.0F, 4.0F, 1.0F, 3.5F}, 8 | 1},
        {equipment("tire3", "body2", "engine3", "bumper1", "option2"), {4.5F, 4.5F, 4.0F, 2.0F}, 2 | 4},
        {equipment("body1", "no such part", "engine1"), {2.5F, 1.5F, 2.5F, 1.0F}, 0},
    };
    for (const auto& c : cases) {
        startWith("equipment.xml", c.parts);
        const KartSpec spec = status().getCurrentKartSpec(status().getEquipmentDict());
        for (KartParameter p : allKartParameters)
            EXPECT_EQ(spec[p], c.expected[p]) << c.parts.get("tire").asString() << ": " << parameterKey(p);
        EXPECT_EQ(spec.speed, 2.0F);
        EXPECT_EQ(status().getSpecialAbilities(), c.abilities);
    }
}

TEST_F(PlayerStatusTest, ResetEndsTheRaceButNotTheFirstPlay)
{
    status().isDead = status().isRacing = status().isGoalReached = status().isFirstPlay = true;
    // Forty uses are counted, but the count stops at 30.
    for (int use = 0; use < 40; ++use)
        status().countUse(KartParameter::Offroad);
    EXPECT_EQ(status().getAccmulateOffroad(), 30U);

    status().reset();
    EXPECT_FALSE(status().isDead || status().isRacing || status().isGoalReached);
    EXPECT_EQ(status().getAccmulateOffroad(), 0U);
    EXPECT_TRUE(status().isFirstPlay);
}

TEST_F(PlayerStatusTest, TwoLevelsInOneRaceGrowTwiceAndClearTheUsage)
{
    status().setAccmulatePerformance(30);
    status().setAccmulateHandle(20);
    status().setAccmulateWeight(10);

    status().bookUsage();
    const std::vector<LevelUpRecord> levels = status().bookGrowth(2, {});

    ASSERT_EQ(levels.size(), 2U);
    // Four points are shared by usage: 4 * 20 / 60 = 1.333, cut to 1.33 before the next level adds
    // the same again. Cutting only at the end would give 2.67 or 2.66 by chance of rounding.
    EXPECT_EQ(levels[0].handle.numResultVal, 1.33F);
    EXPECT_EQ(levels[1].handle.numResultVal, 2.66F);
    EXPECT_EQ(onDisk("power.xml"), parameters("4.00", "1.32", "2.66", "0.00"));
    // The file keeps the totals that bookUsage wrote, while those in memory are already cleared.
    EXPECT_EQ(onDisk("accmulate.xml"), parameters("30", "10", "20", "0"));
    EXPECT_EQ(status().getUsageTotals(), UsageCounts{});
    EXPECT_EQ(status().getAccmulatePerformance(), 0U);
}

TEST_F(PlayerStatusTest, TotalsLeftFromAnEarlierRaceCountOnce)
{
    startWith("accmulate.xml", parameters("10", "20", "0", "0"));
    const UsageCounts snapshot = status().getUsageTotals();
    status().setAccmulatePerformance(10);

    status().bookUsage();
    status().bookGrowth(1, snapshot);

    EXPECT_EQ(onDisk("accmulate.xml"), parameters("20", "20", "0", "0"));
    // The totals stand at 20 to 20 after the race, so the four points split evenly. Adding the
    // snapshot once more would make it 30 to 40.
    EXPECT_EQ(onDisk("power.xml"), parameters("2.00", "2.00", "0.00", "0.00"));
}

TEST_F(PlayerStatusTest, AGoalWithoutALevelStillRewritesThePower)
{
    startWith("power.xml", parameters("100", "0", "7.5", "junk"));
    status().setAccmulateWeight(5);

    EXPECT_TRUE(status().bookGrowth(0, {}).empty());
    // Even with no level gained, the values come out in the saved form: 7.5 gains a digit and the
    // unreadable text becomes zero.
    EXPECT_EQ(onDisk("power.xml"), parameters("100.00", "0.00", "7.50", "0.00"));
}

} // namespace
