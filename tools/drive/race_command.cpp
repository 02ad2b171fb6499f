/*
 * Races the game once for every seed asked for and prints one line of JSON per race to standard
 * output, while mishaps, troubles and stragglers go to standard error. The options are read into
 * the fields, so they must be parsed before run() is called. run() counts the seed up from race to
 * race; driveOnce() gives each race its own Session, has a RaceDriver play it frame by frame, and
 * between frames makes the optional jump and the pictures. The answer is true when all four racers
 * reached the goal in every race.
 */
#include "drive/command.h"
#include "drive/race_driver.h"
#include "drive/race_setup.h"
#include "race/karts/balloon_sprite.h"
#include "race/karts/player.h"

#include <fmt/core.h>

namespace drive {
namespace {

using kart::ControllerType;

// The fields are settings and stay as they are while races run, so that every seed is raced under
// the same conditions.
class RaceCommand : public Command {
public:
    void addOptions(desktop::CommandLine& commandLine) override
    {
        using namespace desktop;
        commandLine.add("--course", "N", "1 to 9", readNumber(course_, 1, 9));
        commandLine.add("--seeds", "N", "race this many seeds, from --seed on",
                        readNumber(seeds_, 1, 100'000));
        commandLine.add("--fps", "F", "frames a second (default: 60)", readNumber(framesPerSecond_, 5, 240));
        commandLine.add("--scheme", "a|b", "the control scheme",
                        readChoice(scheme_, {{"a", ControllerType::Stick}, {"b", ControllerType::Pedals}}));
        commandLine.add("--kart", "start|level|top", "as saved, as when the course opens, or the best",
                        readChoice(kart_, {{"start", KartClass::AsSaved},
                                           {"level", KartClass::Level},
                                           {"top", KartClass::Top}}));
        commandLine.add(
            "--driver", "expert|keys|novice",
            "the autopilot, a person at the keys, or one who steers at random",
            readChoice(style_.skill,
                       {{"expert", Skill::Expert}, {"keys", Skill::Keys}, {"novice", Skill::Novice}}));
        commandLine.add("--shoves", "on|off", "knock every racer off its line now and then",
                        readChoice(style_.hasShoves, {{"on", true}, {"off", false}}));
        // The range starts at 1 because 0 in the field means that no jump is wanted; --shot-at
        // does the same.
        commandLine.add("--jump-at", "X", "make the player jump once where it passes X along the chain",
                        readNumber(jumpPlace_, 1, 10'000'000));
        commandLine.add("--shots", "DIR", "draw through real GL, and write a PNG every few seconds",
                        readText(shotDir_));
        commandLine.add("--shot-every", "SECONDS", "(default: 3)", readNumber(secondsBetweenShots_, 1, 600));
        commandLine.add("--shot-at", "X",
                        "instead, write the frames from where the player passes X along the chain",
                        readNumber(shotPlace_, 1, 10'000'000));
        commandLine.add("--shot-burst", "on|off",
                        "instead, write the frames from where the player's balloon bursts",
                        readChoice(isShotAtBurst_, {{"on", true}, {"off", false}}));
        commandLine.add("--shot-frames", "N", "how many, for --shot-at and --shot-burst (default: 1)",
                        readNumber(framesToShoot_, 1, 600));
    }

    bool run(const SessionOptions& common) override
    {
        SessionOptions options = common;
        options.framesPerSecond = framesPerSecond_;
        bool allFinished = true;
        // driveOnce() stands on the left of && so that a race still runs after an earlier one was
        // not finished. With --seeds 3 and a first seed of 10, the races are 10, 11 and 12. An
        // exception from one of them ends the whole run.
        for (int race = 0; race < seeds_; ++race, ++options.stage.randomSeed)
            allFinished = driveOnce(options) && allFinished;
        return allFinished;
    }

private:
    /// Answers whether all four finished.
    bool driveOnce(const SessionOptions& options) const
    {
        // When no save folder is given, each Session makes a temporary one, so a race does not
        // start from the save files of the race before.
        Session session(options, straightToRace(course_, kart_));
        kart::GameScene& race = goToCountdown(session, scheme_);
        // Declared after the session and so destroyed before it: the driver's destructor still
        // lifts its thumbs from the session's input.
        RaceDriver driver(session, race, {style_.skill, style_.hasShoves, options.stage.randomSeed});
        int framesShot = 0;
        bool hasJumped = false;
        // The step sits in the loop header, so that each continue below still advances the race.
        // The body sees the state that the last frame left.
        for (int shotTime = 0; !driver.isOver(); driver.step()) {
            // The answer of jump() is kept, so a jump that is refused is tried again in the next
            // frame until one succeeds.
            if (!hasJumped && jumpPlace_ > 0 && hasPassed(race, jumpPlace_))
                hasJumped = race.getPlayer()->jump();
            if (shotDir_.empty())
                continue;
            // Once a first frame is written, framesShot > 0 keeps the series going even if its
            // trigger no longer holds. With --shot-frames 3 the files end in 000, 001 and 002,
            // from three successive frames.
            if (shotPlace_ > 0 || isShotAtBurst_) {
                if ((framesShot > 0 || hasShotBegun(race)) && framesShot < framesToShoot_)
                    session.screenshot(fmt::format("{}/course{}_{}_{:03}.png", shotDir_, course_,
                                                   isShotAtBurst_ ? "burst" : fmt::format("x{}", shotPlace_),
                                                   framesShot++));
                continue;
            }
            // shotTime is the next due moment in whole seconds, and grows by a fixed amount, so
            // that lateness does not add up. With the default of 3 the pictures are named 000s,
            // 003s, 006s, each from the first frame at or after that time.
            if (driver.getElapsed() < static_cast<float>(shotTime))
                continue;
            session.screenshot(fmt::format("{}/course{}_{:03}s.png", shotDir_, course_, shotTime));
            shotTime += secondsBetweenShots_;
        }
        for (const std::string& mishap : driver.getRecord().mishaps)
            fmt::print(stderr, "{}\n", mishap);
        for (const std::string& trouble : driver.getMarshal().getTroubles())
            fmt::print(stderr, "{}\n", trouble);
        // Prints something only when the time ran out, as the loop otherwise ends with everybody
        // at the goal.
        reportStragglers(race);
        print(driver.getRecord(), driver.getMarshal(), options.stage.randomSeed);
        return driver.getRecord().haveAllFinished();
    }

    // Asked until the first picture of a series is written. If both triggers are set, the burst
    // decides and the place is ignored, just as in the file name.
    bool hasShotBegun(const kart::GameScene& race) const
    {
        const kart::CarNode* player = race.getPlayer();
        if (!player)
            return false;
        if (isShotAtBurst_)
            return player->balloonSprite && player->balloonSprite->getIsBurst();
        return hasPassed(race, shotPlace_);
    }

    // Measured at the middle of the shadow's box. It stays true for as long as the player is
    // beyond the place, so callers must remember for themselves that they have acted.
    static bool hasPassed(const kart::GameScene& race, int place)
    {
        const kart::CarNode* player = race.getPlayer();
        return player && player->carShadow->getBoundingBox().midX() >= static_cast<float>(place);
    }

    static void reportStragglers(const kart::GameScene& race)
    {
        for (const kart::CarNode* racer : race.getRacers()) {
            if (!racer->isGoal)
                fmt::print(stderr, "{} has not finished, {}\n", racer->getName(), describePlace(*racer));
        }
    }

    // Doubled braces are fmt's way to print a single one. The digest is a string of hexadecimal
    // digits, padded to 16, because many JSON readers turn numbers into doubles, which are exact
    // only up to 2 to the power of 53. "troubles" is a count; the texts go to standard error.
    void print(const RaceRecord& record, const Marshal& marshal, std::int64_t seed) const
    {
        fmt::print(
            R"({{"course": {}, "seed": {}, "finished": {}, "seconds": {:.2f}, "place": {}, "coins": {}, )"
            R"("falls": {}, "crashes": {}, "rivals_finished": {}, "rival_seconds": [{:.2f}, {:.2f}], )"
            R"("rival_mishaps": {}, "longest_stall": {:.1f}, "troubles": {}, "digest": "{:016x}"}})"
            "\n",
            course_, seed, record.finished, record.seconds, record.place, record.coins, record.falls,
            record.crashes, record.rivalsFinished, record.firstRivalSeconds, record.lastRivalSeconds,
            record.rivalMishaps, marshal.getLongestStall(), marshal.getTroubles().size(),
            record.digest.value);
    }

    int course_ = 1;
    int seeds_ = 1;
    int framesPerSecond_ = 60;
    ControllerType scheme_ = ControllerType::Stick;
    KartClass kart_ = KartClass::AsSaved;
    RaceStyle style_;
    // Empty for no pictures; the other picture options then have no effect.
    std::string shotDir_;
    int secondsBetweenShots_ = 3;
    /// Along the chain; 0 for none.
    int shotPlace_ = 0;
    bool isShotAtBurst_ = false;
    int framesToShoot_ = 1;
    /// Along the chain; 0 for none.
    int jumpPlace_ = 0;
};

} // namespace

std::unique_ptr<Command> makeRaceCommand()
{
    return std::make_unique<RaceCommand>();
}

} // namespace drive
