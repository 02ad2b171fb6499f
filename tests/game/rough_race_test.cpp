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

constexpr Conditions everyConditions[] = {
    {25, KartClass::AsSaved, ControllerType::Stick},
    {25, KartClass::Top, ControllerType::Pedals},
    {30, KartClass::Level, ControllerType::Pedals},
    {60, KartClass::Top, ControllerType::Stick},
};

class RoughRace : public testing::TestWithParam<int> {
protected:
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

            EXPECT_TRUE(driver.finish().haveAllFinished());
            EXPECT_THAT(driver.getMarshal().getTroubles(), testing::IsEmpty());
            ++style.seed;
        }
    }
};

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
