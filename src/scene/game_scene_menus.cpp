/*
 * Handles pausing, retrying and leaving, from the pause menu as well as from the result. Pausing
 * takes effect in onPauseMenuLayerShow and is undone in onPauseMenuLayerDismiss. A retry banks the
 * coins, waits a moment, then resets the race and counts down again. The ways out through a menu
 * bank the coins before they call leave.
 */
#include "scene/game_scene.h"

#include "app/globals.h"
#include "app/java/native_code.h"
#include "app/sound.h"
#include "engine/scene/stage.h"
#include "race/karts/player.h"
#include "save/player_status.h"
#include "save/saved_progress.h"
#include "scene/hud/dimmer.h"
#include "scene/hud/score_layer.h"
#include "scene/result/result_layer.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/score_label.h"

using namespace engine;

namespace kart {
namespace {

constexpr float pauseSlideSeconds = 0.25F;
constexpr float retryWaitSeconds = 1;

} // namespace

void GameScene::pauseRace()
{
    if (PlayerStatus::getInstance()->isDead)
        return;
    playButtonSound();
    // Switched off before the menu slides in, so that a second press cannot start the slide again;
    // dismissing the menu switches them back on.
    setPauseAndRetryEnabled(false);
    pauseMenuLayer_->show(MoveBy::create(pauseSlideSeconds, {0, -winSize().height}));
}

void GameScene::onPauseMenuLayerShow(PauseMenuLayer* layer)
{
    pauseAll();
    // One step below the menu, which itself stays bright.
    overlayLayer_->fadeIn(layer->getVertexZ() - 1);
    // Drawn last, it also dims whatever was added to the scene after it.
    overlayLayer_->setZOrder(0);
    Sound::getInstance()->pauseSounds();
}

void GameScene::onPauseMenuLayerDismiss(PauseMenuLayer* /*layer*/)
{
    resumeAll();
    setPauseAndRetryEnabled(true);
    overlayLayer_->lift();
    Sound::getInstance()->resumeSounds();
}

void GameScene::onPauseMenuLayerClickMenu(PauseMenuLayer* layer, PauserMenuTag tag)
{
    playButtonSound();
    switch (tag) {
    case PauserMenuTag::Retry:
        retry();
        // Still needed after a retry, since the dismissal is what resumes the race and the sounds.
        // It also holds when retry did nothing because the countdown was still running.
        layer->dismiss();
        layer->setVisible(false);
        break;
    case PauserMenuTag::Quit:
        saveCoin();
        layer->setVisible(false);
        controllerDisable();
        // The label exists during the countdown only and is null once the race has started.
        if (countDownLabel_)
            countDownLabel_->setVisible(false);
        leave();
        break;
    case PauserMenuTag::Resume:
        layer->dismiss();
        break;
    }
}

void GameScene::onResultLayerClickMenu(ResultLayer* layer, ResultLayerMenuTag tag)
{
    playButtonSound();
    switch (tag) {
    case ResultLayerMenuTag::CourseSelection:
        saveCoin();
        layer->removeFromParent();
        leave();
        break;
    case ResultLayerMenuTag::Retry:
        // The timer flag stays set after the goal, so retry is accepted from the result as well.
        retry();
        layer->removeFromParent();
        break;
    case ResultLayerMenuTag::LeaderBoard:
        isPauseSoundsOnBackground = false;
        PeloBridge::NativeCodeLauncher::showRankings(getLeaderBoardID());
        break;
    }
}

void GameScene::retry()
{
    // The timer flag stays true during the wait, so the second check is what keeps a repeated
    // press from scheduling another restart.
    if (!isTimerRunning() || isWaitingForRetry_)
        return;
    playButtonSound();
    saveCoin();
    PlayerStatus::getInstance()->reset();
    if (Player* player = getPlayer())
        player->retry();
    // The frame step rests until raceStart schedules it again after the countdown.
    unscheduleUpdate();
    scheduleOnce(
        "reSchedule", [this](float) { reSchedule(); }, retryWaitSeconds);
    isWaitingForRetry_ = true;
}

void GameScene::reSchedule()
{
    // Everything is reset before the countdown starts, because countDownStart moves the camera to
    // its target at once.
    setupCarsAndParams();
    isWaitingForRetry_ = false;
    Sound::getInstance()->stopAllSounds();
    countDownStart();
}

// The HUD keeps its count while a retry is waiting, and the player can still quit then.
void GameScene::saveCoin()
{
    // Several exits may call this for one run, but the first call alone pays. A retry with 12
    // coins banks 12, and quitting during the wait adds nothing.
    if (!std::exchange(areCoinsBanked_, true))
        progress::addCoins(scoreLayer_->currentCoin());
}

void GameScene::leave()
{
    // The exit scene is made only now, when it is needed. Without a maker the call does nothing.
    if (makeExitScene_)
        fadeTo(makeExitScene_());
}

} // namespace kart
