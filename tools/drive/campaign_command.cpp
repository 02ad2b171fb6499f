/*
 * Plays the game from the start button until all courses are finished and at least one bought part
 * is fitted. Campaign::play() alternates between racing the course that chooseCourse() picks and
 * buying parts while one is within reach. Navigator presses the buttons, RaceDriver drives, and
 * both work on the one Session. Decisions rest on the saved progress, which is read afresh each
 * time, and a step that does not have its expected effect ends the run with Stuck.
 */
#include "drive/catalogue.h"
#include "drive/command.h"
#include "drive/navigator.h"
#include "drive/race_driver.h"
#include "save/course_table.h"
#include "save/player_status.h"
#include "save/saved_progress.h"
#include "screens/parts/garage_scene.h"
#include "screens/splash_scene.h"

#include <fmt/core.h>

#include <algorithm>

using namespace kart;

namespace drive {
namespace {

/// Several times what a player who comes last in every race would need.
constexpr int mostRaces = 500;

bool isFinished(const CourseInfo& course)
{
    return progress::getBestTime(course.stageKey).has_value();
}

/// The first open course that has not been finished, or else the last open one, which pays best.
int chooseCourse()
{
    // Counts courses from 1, so the count is also the number of the course. With 1 and 2 finished
    // and 3 open, the loop stops at 3; if 3 is still closed, it stops with 2, which is raced
    // again. This relies on the table listing courses in the order in which they open.
    int open = 0;
    for (const CourseInfo& course : courseTable) {
        if (!course.isOpenAt(progress::getPlayerLevel()))
            break;
        ++open;
        if (!isFinished(course))
            break;
    }
    return open;
}

/// The first part in the catalogue for which `isWanted` holds, or null.
const Item* findPart(const std::function<bool(const Item&)>& isWanted)
{
    for (const Item& item : everyPart()) {
        if (isWanted(item))
            return &item;
    }
    return nullptr;
}

bool isWithinReach(const Item& item)
{
    // Having exactly the level or the price is enough.
    return !PlayerStatus::getInstance()->owns(item) && item.level <= progress::getPlayerLevel() &&
           item.price <= progress::getCoins();
}

/// Asks the save files, not the running game.
bool isBoughtAndFitted(const Item& item)
{
    PlayerStatus saved;
    // A part that costs nothing does not count, since owning it would not show that a purchase
    // worked.
    return item.price > 0 && saved.owns(item) && saved.getEquippedCode(item.category) == item.itemCode;
}

/// A player's whole career. It reads the save to make up its mind, but changes it only by playing.
class Campaign {
public:
    explicit Campaign(const SessionOptions& options) : session_(options, SplashScene::scene) {}

    void play()
    {
        go_.press("btn_start.png");
        while (!std::ranges::all_of(courseTable, isFinished) || !findPart(isBoughtAndFitted)) {
            // Counted before the race, so the first is race 1 and the limit strikes on the attempt
            // at number 501.
            if (++races_ > mostRaces)
                throw Stuck(fmt::format("{} races have not been enough", mostRaces));
            race(chooseCourse());
            while (const Item* part = findPart(isWithinReach))
                buyAndFit(*part);
        }
        fmt::print(R"({{"complete": true, "races": {}, "level": {}, "parts": {}, "game_seconds": {:.0f}}})"
                   "\n",
                   races_, progress::getPlayerLevel(), parts_, session_.now());
    }

private:
    void race(int course)
    {
        go_.startCourse(course);
        // Both control schemes get their turn: odd races use the stick, even ones the pedals.
        const ControllerType scheme = races_ % 2 == 0 ? ControllerType::Pedals : ControllerType::Stick;
        const RaceRecord record = RaceDriver(session_, goToCountdown(session_, scheme)).driveToGoal();
        if (!record.finished)
            throw Stuck(fmt::format("race {}, on course {}, was not finished", races_, course));
        go_.watchResult();
        // A purchase or another race may come next, so race() and buyAndFit() must both end on a
        // screen from which either can start.
        go_.press("btn_course_selection2.png");
        fmt::print(R"({{"race": {}, "course": {}, "seconds": {:.2f}, "place": {}, "level": {}, "bank": {}}})"
                   "\n",
                   races_, course, record.seconds, record.place, progress::getPlayerLevel(),
                   progress::getCoins());
    }

    void buyAndFit(const Item& part)
    {
        // Worked out before the purchase changes the bank: with 500 coins and a price of 120,
        // exactly 380 must be left at the end, so paying twice or not at all is noticed.
        const int change = progress::getCoins() - part.price;
        go_.press("btn_shop.png");
        go_.buy(part);
        // The purchase may already have led to the garage, where its button need not be pressed.
        if (!session_.find<GarageScene>())
            go_.press("btn_garage.png");
        go_.touchRow(part);
        go_.acceptPopups();
        go_.press("upgrade_btn_back.png");

        if (!isBoughtAndFitted(part) || progress::getCoins() != change)
            throw Stuck(fmt::format("the part {} was not bought, paid for and fitted", part.itemCode));
        ++parts_;
        fmt::print("{{\"fitted\": \"{}\", \"bank\": {}}}\n", part.itemCode, change);
    }

    Session session_;
    // Has to stay below session_: members are built in the order of their declaration, and this
    // one is given the session.
    Navigator go_{session_};
    int races_ = 0;
    int parts_ = 0;
};

class CampaignCommand : public Command {
public:
    void addOptions(desktop::CommandLine& /*commandLine*/) override {}

    bool run(const SessionOptions& options) override
    {
        // Failure leaves play() as an exception, so returning from it at all means success.
        Campaign(options).play();
        return true;
    }
};

} // namespace

std::unique_ptr<Command> makeCampaignCommand()
{
    return std::make_unique<CampaignCommand>();
}

} // namespace drive
