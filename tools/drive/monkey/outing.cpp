/*
 * Carries out one errand: walks from the title to the place asked for, lets random touches and the
 * autopilot take turns there, and has the keeper lead back and count objects. The romps and drives
 * run their frames through `step`, which now and then adds a drawing or a trip to the background;
 * the walking goes through the navigator instead. Every choice is rolled on the shared dice, so
 * adding, dropping or moving a single roll changes all that follows for the same seed.
 */
#include "drive/monkey/outing.h"

#include "drive/autopilot.h"
#include "drive/catalogue.h"
#include "drive/race_driver.h"
#include "save/player_status.h"
#include "save/saved_progress.h"

using namespace engine;
using namespace kart;

namespace drive {
namespace {

// clang-format off
constexpr Paws::Temper tempers[] = {
    // restlessness, curiosity, back keys
    { 5, 90,  5}, // browses
    {30, 70,  5}, // is in a hurry
    {75, 50, 10}, // drums on the glass
    {30,  0,  0}, // only plays
};
// clang-format on

constexpr float longestFrame = 0.5F;
// 1/60 stands twice to make it twice as likely as each of the others.
constexpr float usualFrameTimes[] = {1.0F / 120, 1.0F / 60, 1.0F / 60, 1.0F / 30, 1.0F / 25};
/// One frame in this many is rough.
constexpr int roughnesses[] = {1, 5, 50, 500};
constexpr int autopilotRoughness = 200;

constexpr int framesPerDrawing = 250;
constexpr int framesPerBackground = 600;
constexpr int backgroundsPerLostContext = 30;

constexpr int mostBouts = 6;
constexpr float longestRomp = 10;
constexpr float longestDrive = 40;
constexpr float longestDriveToGoal = 200;

} // namespace

void Outing::run(const Errand& errand)
{
    setOut(errand);
    // Counts down to 0 inclusive, so a roll of 0 to 5 gives 1 to 6 bouts.
    for (int bouts = dice_.below(mostBouts); bouts >= 0; --bouts) {
        romp(dice_.between(0, longestRomp));
        // Asked anew in each bout, since the romp may have entered or left a race.
        if (GameScene::getInstance() && dice_.oneIn(2))
            letAutopilotDrive(dice_.between(0, longestDrive));
    }
    keeper_.leadHome();
    keeper_.countObjects();
}

void Outing::setOut(const Errand& errand)
{
    using enum Place;
    const Place place = errand.place;
    // The steps below compare places by their order in the enum, so moving an enumerator can
    // change the route. `GarageHelp`, for one, presses start, garage and help in turn, while
    // `Courses` stops after start.
    if (place != Title)
        go_.press(place == Help ? "btn_help.png" : "btn_start.png");
    if (place >= Preview)
        return startRace(errand);
    if (place >= Shop)
        go_.press(place >= Garage ? "btn_garage.png" : "btn_shop.png");
    if (place == ShopHelp || place == GarageHelp)
        go_.press("btn_help_2.png");
    if (place == ShopQuestion || place == ShopMessage || place == GarageMessage)
        visitPart(place);
}

void Outing::visitPart(Place popup)
{
    const PlayerStatus& status = *PlayerStatus::getInstance();
    for (const Item& item : everyPart()) {
        // The garage's message needs a part that is owned, the shop's popups one that is not. If
        // no part fits, nothing is touched and the outing begins on the plain screen.
        if (status.owns(item) != (popup == Place::GarageMessage))
            continue;
        if (popup == Place::ShopQuestion && item.level <= progress::getPlayerLevel())
            return go_.pressBuy(item);
        if (popup != Place::ShopQuestion && item.description)
            return go_.touchRow(item);
    }
}

void Outing::startRace(const Errand& errand)
{
    int course = errand.course;
    // Steps down to an open course: if 7 is asked for and 4 is the last one open, it tries 7, 6
    // and 5 and settles on 4. Course 1 has to be open, for below it `at` throws.
    while (!courseTable.at(course - 1).isOpenAt(progress::getPlayerLevel()))
        --course;
    go_.startCourse(course);
    if (errand.place == Place::Preview)
        return;

    goToCountdown(session_, dice_.oneIn(2) ? ControllerType::Stick : ControllerType::Pedals);
    // An errand to the goal gets up to 200 s, any other up to 80 s. The drive ends earlier once
    // the place is no longer the race, so the goal is checked for afterwards.
    letAutopilotDrive(errand.place == Place::Goal ? longestDriveToGoal : dice_.between(0, 2 * longestDrive));
    if (getCurrentPlace() == Place::Goal)
        session_.runFor(dice_.between(0, 4));
}

void Outing::romp(float seconds)
{
    // Rolled once for the whole bout, so that it keeps one manner and one pace.
    const Paws::Temper& temper = dice_.pick(tempers);
    const float frameTime = dice_.pick(usualFrameTimes);
    const int roughness = dice_.pick(roughnesses);
    for (const double end = session_.now() + seconds; session_.now() < end;) {
        paws_.fidget(temper);
        step(dice_.oneIn(roughness) ? chooseRoughFrameTime() : frameTime);
    }
    // No finger may stay down, or it would interfere with the autopilot or the keeper that comes
    // next.
    paws_.letGo();
}

void Outing::letAutopilotDrive(float seconds)
{
    keeper_.leadOntoRoad();
    // The way onto the road may end elsewhere, and the autopilot needs a race to refer to.
    if (getCurrentPlace() != Place::Race)
        return;
    Autopilot autopilot(*GameScene::getInstance());
    desktop::Thumbs thumbs(session_.input());
    const float frameTime = dice_.pick(usualFrameTimes);
    const double end = session_.now() + seconds;
    // The place is checked before each decision, because any frame can end the race.
    while (session_.now() < end && getCurrentPlace() == Place::Race) {
        thumbs.apply(autopilot.decide(frameTime));
        step(dice_.oneIn(autopilotRoughness) ? chooseRoughFrameTime() : frameTime);
    }
    thumbs.liftAll();
}

float Outing::chooseRoughFrameTime()
{
    constexpr float limits[] = {0, 0.0001F, 0.05F, longestFrame};
    const float limit = dice_.pick(limits);
    // One time in four the limit itself is used, so that exactly 0 and exactly 0.5 s do turn up.
    return dice_.oneIn(4) ? limit : dice_.between(0, limit);
}

void Outing::step(float dt)
{
    session_.step(dt);
    if (dice_.oneIn(framesPerDrawing)) {
        session_.draw();
        ++record_.drawnFrames;
    }
    if (dice_.oneIn(framesPerBackground))
        visitBackground();
}

void Outing::visitBackground()
{
    ++record_.backgrounds;
    // Not every host does.
    if (dice_.oneIn(2))
        session_.input().cancelAllFingers();
    session_.application().enterBackground();
    // Up to two frames without time pass in the background. They go straight to the session, since
    // the outing's own `step` could roll another trip from within this one.
    for (int frames = dice_.below(3); frames > 0; --frames)
        session_.step(0);
    // Comes before the return to the foreground, which then has to cope with the loss. At one trip
    // in 600 frames and one loss in 30 trips, that is about once in 18,000 frames.
    if (dice_.oneIn(backgroundsPerLostContext)) {
        session_.loseContext();
        ++record_.lostContexts;
    }
    session_.application().enterForeground();
}

} // namespace drive
