/*
 * Plays the game at random for a given stretch of game time and keeps a record of what was
 * reached. The run loop starts one launch after another; each leads home first and then hands
 * errands to outings, which share one set of dice and one record. A frame watcher set on the
 * session adds up time, visits and digest while the outings run, and the loops read that time to
 * know when to stop. A `Stuck` from any depth is thrown on with the time, frame, place and last
 * course put in front.
 */
#include "drive/monkey/monkey.h"

#include "drive/catalogue.h"
#include "drive/monkey/hang_alarm.h"
#include "drive/monkey/outing.h"
#include "save/player_status.h"
#include "save/saved_progress.h"
#include "scene/game_scene.h"
#include "screens/splash_scene.h"

#include <fmt/core.h>

using namespace engine;
using namespace kart;

namespace drive {
namespace {

constexpr int outingsPerLaunch = 20;
constexpr int launchesPerFreshSave = 5;
constexpr int framesPerInspection = 10;
/// Of processor time. Under the sanitizers, a long outing takes a tenth of it.
constexpr int hangSeconds = 300;

/// Every screen, every course and a few more starts and goals, in random order.
std::vector<Errand> dealErrands(Dice& dice)
{
    using enum Place;
    std::vector<Errand> errands;
    // Each errand goes to a random slot. With 3 dealt, `below(4)` gives 0 to 3, where 3 is the
    // end; the + 1 also keeps the bound above 0 for the empty list.
    const auto deal = [&](Errand errand) {
        errands.insert(errands.begin() + dice.below(static_cast<int>(errands.size()) + 1), errand);
    };
    for (const Place place :
         {Title, Help, Courses, Shop, ShopHelp, ShopQuestion, ShopMessage, Garage, GarageHelp, GarageMessage})
        deal({place});
    const int courses = static_cast<int>(courseTable.size());
    for (int course = 1; course <= courses; ++course)
        deal({dice.oneIn(3) ? Goal : Race, course});
    for (const Place place : {Preview, Preview, Goal})
        deal({place, 1 + dice.below(courses)});
    return errands;
}

/// Every course is open and the next level is one race away. Some parts are owned and some fitted.
void enrichSave(Dice& dice)
{
    const int lowestLevel = courseTable.back().unlockLevel;
    // Stays below `maxPlayerLevel`, so that the `level + 1` asked for below still exists. With a
    // lowest level of 10 and a maximum of 15, this gives 10 to 14.
    const int level = lowestLevel + dice.below(maxPlayerLevel - lowestLevel);
    PlayerStatus& status = *PlayerStatus::getInstance();
    status.bookGrowth(dice.below(level), {1, 1, 1, 1});
    progress::addExp(getExpForLevel(level + 1) - 1);

    for (const Item& item : everyPart()) {
        // A part already owned costs no roll, and one whose purchase is refused is not fitted.
        if (!status.owns(item) && dice.oneIn(2) && status.purchase(item))
            status.equip(item);
    }
    status.writeToFileEquipmentDict();
    progress::addCoins(5000 + dice.below(20000));
}

class Monkey {
public:
    Monkey(const SessionOptions& options, double seconds)
        : options_(options), seconds_(seconds), dice_(options.stage.randomSeed)
    {
    }

    const MonkeyRecord& run()
    try {
        while (record_.seconds < seconds_) {
            // The session lives and dies inside `launch`, so the count must be back at this number
            // afterwards.
            const std::size_t objectsBefore = Object::liveCount();
            launch();
            if (const std::size_t count = Object::liveCount(); count != objectsBefore)
                throw Stuck(fmt::format("{} objects have outlived the game", count - objectsBefore));
        }
        return record_;
    } catch (const Stuck& fault) {
        throw Stuck(fmt::format("after {:.2f} s, in frame {}, at the {} (last course {}): {}",
                                record_.seconds, record_.frames, infoOf(place_).name, course_, fault.what()));
    }

private:
    void launch()
    {
        Session session(options_, SplashScene::scene);
        // Only this copy of the options moves on, so each launch gets a seed of its own while the
        // caller's stays as it was. The dice are seeded once and run on through all launches.
        ++options_.stage.randomSeed;
        // Launches 1 to 4 get a rich save, the 5th stays fresh, and so on. The count comes first
        // in the condition so that it also rises when a save folder is given.
        if (++record_.launches % launchesPerFreshSave != 0 && options_.stage.saveDir.empty())
            enrichSave(dice_);

        Keeper keeper(session);
        // Set before the way home, so that those frames count too. It refers to `keeper`, which
        // has to outlive the frames that are run here.
        session.setFrameWatcher([&](float dt) { watchFrame(keeper, dt); });
        keeper.leadHome();
        keeper.countObjects();
        for (int outing = 0; outing < outingsPerLaunch && record_.seconds < seconds_; ++outing) {
            // Made anew in each round, so the limit is for one outing and not for the whole
            // launch.
            const HangAlarm alarm(hangSeconds);
            Outing(session, keeper, dice_, record_).run(takeErrand());
            ++record_.outings;
        }
    }

    Errand takeErrand()
    {
        // What is left of a deal carries over to the next launch. With nine courses a deal has 10
        // + 9 + 3 = 22 errands, two more than a launch takes.
        if (errands_.empty())
            errands_ = dealErrands(dice_);
        const Errand errand = errands_.back();
        errands_.pop_back();
        return errand;
    }

    void watchFrame(const Keeper& keeper, float dt)
    {
        record_.seconds += dt;
        const Place place = getCurrentPlace();
        // Counts arrivals, not frames: going from the race to the pause and back adds two visits
        // to the race, however long each lasts.
        const bool hasMoved = std::exchange(place_, place) != place;
        record_.visits[static_cast<std::size_t>(place)] += hasMoved ? 1 : 0;
        record_.digest.add(static_cast<float>(place));

        if (place == Place::Race) {
            const GameScene& race = *GameScene::getInstance();
            // Turns the stage's number into a course from 1: if the table began at 101, stage 103
            // would be course 3. A stage outside the table makes `at` throw.
            course_ = race.getStageIDInt() - courseTable.front().number + 1;
            record_.races.at(course_ - 1) += hasMoved ? 1 : 0;
            record_.digest.addPositionsOf(race);
        }
        if (++record_.frames % framesPerInspection == 0 || hasMoved)
            keeper.inspect();
    }

    SessionOptions options_;
    double seconds_;
    Dice dice_;
    std::vector<Errand> errands_;
    MonkeyRecord record_;
    Place place_ = Place::Fade;
    int course_ = 0;
};

} // namespace

MonkeyRecord runMonkey(const SessionOptions& options, double seconds)
{
    // `run` returns a reference into this temporary, so the record is copied out before it dies.
    return Monkey(options, seconds).run();
}

} // namespace drive
