/*
 * Brings a session from its first scene into a running race, and then drives that race a frame at
 * a time. goToCountdown() has to come first, since the constructor of RaceDriver merely waits for
 * the race clock to run. In each frame the pilot's intent becomes touches, the game advances, and
 * the outcome goes into the record and to the marshal.
 */
#include "drive/race_driver.h"

#include "race/karts/player.h"
#include "scene/hud/score_layer.h"

#include <fmt/core.h>

using namespace engine;
using namespace kart;

namespace drive {

GameScene& goToCountdown(Session& session, ControllerType scheme)
{
    // The scene can exist while the stage is still changing to it, so both are asked.
    session.runUntil("a race",
                     [&] { return GameScene::getInstance() && !session.stage().isChangingScene(); });
    GameScene& race = *GameScene::getInstance();
    // A course that cannot be built shows only a notice, and soon leaves.
    if (!race.hasCourse())
        throw Stuck("the course cannot be loaded");
    // Each tap steps two frames by itself and runUntil() adds a third, so the taps also use up the
    // time limit.
    session.runUntil("the end of the preview", [&] {
        session.tap(winSize().center());
        return race.isPreviewFinished();
    });

    const auto tag = scheme == ControllerType::Stick ? ControllerSelectionLayerMenuTag::SchemeA
                                                     : ControllerSelectionLayerMenuTag::SchemeB;
    const auto* choice = session.find<ControllerSelectionLayer>();
    session.runUntil("the choice of controls", [&] { return choice->isShowFinished(); });
    // A tag is just a number that an item of another menu may share, so the item must also lie in
    // a menu directly inside the layer of the choice.
    session.tap(*session.find<MenuItem>([&](MenuItem& item) {
        return item.getParent()->getParent() == choice && item.getTag() == static_cast<int>(tag);
    }));
    return race;
}

RaceDriver::RaceDriver(Session& session, GameScene& race, const RaceStyle& style)
    : session_(session), race_(race), pilot_(makePilot(style.skill, race, style.seed)), marshal_(race),
      thumbs_(session.input())
{
    // Shover inverts the seed, so its dice do not roll the same numbers as a novice's with that
    // seed.
    if (style.hasShoves)
        shover_.emplace(style.seed);
    // These frames are neither steered nor observed, so elapsed_ and the digest begin with the
    // race itself.
    session.runUntil("the start", [&] { return race.isTimerRunning() && !race.getIsWaitingForRetry(); });
}

void RaceDriver::step()
{
    steer();
    session_.step();
    observe();
}

const RaceRecord& RaceDriver::finish()
{
    while (!isOver())
        step();
    return record_;
}

const RaceRecord& RaceDriver::driveToGoal()
{
    // Can return with finished still false, when the time limit comes first.
    while (!record_.finished && !isOver())
        step();
    return record_;
}

void RaceDriver::steer()
{
    thumbs_.apply(pilot_->decide(session_.frameTime()));
    if (shover_)
        shover_->shove(race_, session_.frameTime());
}

void RaceDriver::observe()
{
    // Advanced before anything else, because the mishaps and arrivals below are stamped with it.
    // It is counted here, apart from the clock on the screen that record_.seconds copies.
    elapsed_ += session_.frameTime();
    record_.digest.addPositionsOf(race_);
    countMishaps();
    noteArrivals();
    marshal_.watch(session_.frameTime());

    const ScoreLayer& hud = *race_.getScoreLayer();
    record_.seconds = hud.getScoreTime()->getValue();
    record_.place = hud.getScoreRank()->getValue();
    record_.coins = hud.currentCoin();
}

void RaceDriver::countMishaps()
{
    for (std::size_t i = 0; i < race_.getRacers().size(); ++i) {
        const CarNode* racer = race_.getRacers()[i];
        // The exchange comes first so that the old state is always replaced. Only the change from
        // alive to dead gets past, so a racer who stays dead for 90 frames counts once.
        if (std::exchange(wasDead_.at(i), racer->isDead) || !racer->isDead)
            continue;
        const bool hasFallen = racer->isAir && racer->jumpHeight <= 0;
        record_.mishaps.push_back(fmt::format("{:.1f} s: {} {} {}", elapsed_, racer->getName(),
                                              hasFallen ? "falls" : "crashes", describePlace(*racer)));
        if (race_.isPlayer(racer))
            ++(hasFallen ? record_.falls : record_.crashes);
        else
            ++record_.rivalMishaps;
    }
}

void RaceDriver::noteArrivals()
{
    record_.finished = race_.getPlayer()->isGoal;
    int rivals = 0;
    for (const CarNode* racer : race_.getRacers())
        rivals += racer->isGoal && !race_.isPlayer(racer) ? 1 : 0;
    // Without this return the last arrival would move on with every frame. Rivals arriving at 80,
    // 84 and 91 seconds leave 80 as the first time and 91 as the last.
    if (rivals == record_.rivalsFinished)
        return;
    if (record_.rivalsFinished == 0)
        record_.firstRivalSeconds = elapsed_;
    record_.lastRivalSeconds = elapsed_;
    record_.rivalsFinished = rivals;
}

} // namespace drive
