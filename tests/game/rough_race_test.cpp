/*
 * Drives whole races under rough conditions and expects every racer to finish. The tests of
 * RoughRace hand a driving style to expectNobodyIsTrapped(), which races it under each of the
 * listed conditions, in a new session each time, on the course that the test parameter names. The
 * last test drives a single race and checks how its mishaps are worded.
 */
#include "drive/race_driver.h"
#include "drive/race_setup.h"

#include <gmock/gmock.h>

using namespace drive;
using kart::ControllerType;

namespace {

struct Conditions {
    int framesPerSecond;
    KartClass kart;
    ControllerType scheme;
};

// A sample and not every combination, since each row costs a full race for every course and style.
// Both control schemes and three frame rates occur.
constexpr Conditions everyConditions[] = {
    {25, KartClass::AsSaved, ControllerType::Stick},
    {25, KartClass::Top, ControllerType::Pedals},
    {30, KartClass::Level, ControllerType::Pedals},
    {60, KartClass::Top, ControllerType::Stick},
};

class RoughRace : public testing::TestWithParam<int> {
protected:
    // Takes the style by value because it counts the seed up: a style that comes with seed 5 is
    // raced with 5, 6, 7 and 8. The same seed goes to the stage and to the driver, and the trace
    // names it, so that a failed race can be driven again.
    void expectNobodyIsTrapped(RaceStyle style)
    {
#ifdef KARTWHEEL_SANITIZE
        GTEST_SKIP() << "both compilers drive the same races";
#endif
        for (const Conditions& conditions : everyConditions) {
            SCOPED_TRACE("seed " + std::to_string(style.seed));
            SessionOptions options{{KARTWHEEL_ASSETS_DIR, ""}, conditions.framesPerSecond};
            options.stage.randomSeed = style.seed;
            Session session(options, straightToRace(GetParam(), conditions.kart));
            RaceDriver driver(session, goToCountdown(session, conditions.scheme), style);

            // finish() has to come before the marshal is asked, since it is what drives the race.
            EXPECT_TRUE(driver.finish().haveAllFinished());
            EXPECT_THAT(driver.getMarshal().getTroubles(), testing::IsEmpty());
            ++style.seed;
        }
    }
};

// The range leaves out its end, so the courses are 1 to 9, and each test is named after its
// number.
INSTANTIATE_TEST_SUITE_P(, RoughRace, testing::Range(1, 10), testing::PrintToStringParamName());

TEST_P(RoughRace, RacersThatAreKnockedOffTheirLinesAllFinish)
{
    expectNobodyIsTrapped({.hasShoves = true});
}

TEST_P(RoughRace, APersonAtTheKeysFinishes)
{
    expectNobodyIsTrapped({.skill = Skill::Keys});
}

TEST_P(RoughRace, ANoviceWhoSteersAtRandomFinishes)
{
    expectNobodyIsTrapped({.skill = Skill::Novice});
}

} // namespace

TEST(Mishaps, SayWhereARacerFellAsACourseDesignerWouldLookItUp)
{
    // At ten frames a second with shoves, rivals in the haunted house fall now and then.
    SessionOptions options{{KARTWHEEL_ASSETS_DIR, ""}, 10};
    Session session(options, straightToRace(4, KartClass::AsSaved));
    RaceDriver driver(session, goToCountdown(session), {.hasShoves = true});
    const std::vector<std::string>& mishaps = driver.finish().mishaps;
    // Without this the loop below would pass on an empty list, having checked nothing.
    ASSERT_THAT(mishaps, testing::Not(testing::IsEmpty()));
    for (const std::string& mishap : mishaps) {
        // The whole text has to match, for example "12.3 s: turtle falls on 4_1.tmx (map 2 of the
        // chain), 15 tiles across and -1 up", or the same beginning with "no map" after "on".
        EXPECT_THAT(mishap, testing::MatchesRegex(
                                "[0-9]+\\.[0-9] s: [a-z]+ (falls|crashes) on ([0-9_]+\\.tmx \\(map [0-9]+ of "
                                "the chain\\), -?[0-9]+ tiles across and -?[0-9]+ up|no map)"));
    }
}
