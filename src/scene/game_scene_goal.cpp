/*
 * Ends a run and books what it earned. goal takes the controls away and silences the race, and
 * after the given delay goalAfter books the run and puts up the result layer. bookRace reads the
 * final figures from the score layer, stores the records and adds the experience. The coins wait
 * for saveCoin, while dead is a separate ending that shows no result.
 */
#include "scene/game_scene.h"

#include "app/java/native_code.h"
#include "app/sound.h"
#include "engine/actions/actions.h"
#include "race/karts/player.h"
#include "save/player_status.h"
#include "save/saved_progress.h"
#include "scene/hud/dimmer.h"
#include "scene/hud/score_layer.h"
#include "scene/overlays.h"
#include "scene/result/result_layer.h"
#include "toolkit/p_scale_util.h"

using namespace engine;

namespace kart {
namespace {

constexpr float resultDimDelay = 4;

} // namespace

void GameScene::goal(float delay)
{
    // A race without a player has nothing to book and shows no result.
    if (!getPlayer())
        return;
    PlayerStatus::getInstance()->isGoalReached = true;
    // From here on applyVelocityToPlayer feeds the car zero input, and the HUD stops counting if
    // the camera follows it.
    getPlayer()->isGoal = true;
    controllerDisable();
    Sound::getInstance()->stopAllSounds();
    Sound::getInstance()->stopAllEffects();
    PeloExt::NativeCodeAD::displayAstForResult();
    Sound::getInstance()->effect(EffectName::Goal);

    // With a delay of zero or less the result is booked within this call, not on a later frame.
    if (delay > 0)
        scheduleOnce(
            "goalAfter", [this](float) { goalAfter(); }, delay);
    else
        goalAfter();
}

void GameScene::goalAfter()
{
    // The booking happens once, as the layer is made; the layer stays hidden until its show delay
    // has passed.
    ResultLayer* result = ResultLayer::create(bookRace());
    result->setVertexZ(controlsDepth);
    result->setVisible(false);
    result->setDelegate(this);
    result->setScale(0.925F);
    result->setPositionY(-ys(12.5F));
    addChild(result);
    result->runAction(Sequence::create(
        {DelayTime::create(ResultLayer::showDelay), CallFunc::create([result] { result->show(); })}));
    // One step below the result, so that the dimming covers the race but not the layer itself.
    overlayLayer_->fadeIn(result->getVertexZ() - 1, resultDimDelay);
}

// The coins are not booked here, but when the player retries or leaves.
RaceResult GameScene::bookRace()
{
    PlayerStatus& status = *PlayerStatus::getInstance();
    status.bookUsage();

    RaceResult result;
    result.placing = scoreLayer_->getScoreRank()->getValue();
    result.seconds = scoreLayer_->getScoreTime()->getValue();
    result.coins = scoreLayer_->currentCoin();
    result.isNewTimeRecord = saveAndReportTime(scoreLayer_->getTimeScoreForSave());
    result.isNewRankRecord = saveAndReportRank(result.placing);

    // The level is read before the experience is added, since the growth is the difference. Going
    // from level 3 to level 5 books 2.
    const int levelBefore = progress::getPlayerLevel();
    result.expBefore = progress::getExp();
    result.reward = getRaceReward(getStageIDInt(), result.placing, result.seconds);
    progress::addExp(result.reward.total());
    // The exchange hands over the totals from before the race and leaves the snapshot empty until
    // the next setup takes a new one.
    result.levelUps =
        status.bookGrowth(progress::getPlayerLevel() - levelBefore, std::exchange(usageSnapshot_, {}));
    return result;
}

bool GameScene::saveAndReportTime(int hundredths) const
{
    const progress::RecordResult record = progress::recordTime(getStageIDForSave(), hundredths);
    // The leader board gets the best time on record, which need not be the time of this run.
    PeloBridge::NativeCodeLauncher::reportScore(getLeaderBoardID(), record.best);
    return record.isNewRecord;
}

bool GameScene::saveAndReportRank(int placing) const
{
    return progress::recordRank(getStageIDForSave(), placing).isNewRecord;
}

std::string GameScene::getLeaderBoardID() const
{
    return leaderBoardId(getStageIDForSave());
}

void GameScene::dead()
{
    // The exchange sets the flag and tells whether it was set already, so a second call does not
    // flash again.
    if (std::exchange(PlayerStatus::getInstance()->isDead, true))
        return;
    controllerDisable();
    overlayLayer_->flash(flashDepth);
}

} // namespace kart
