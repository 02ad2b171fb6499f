/*
 * Leads from the first look at the course to the start of the race. A first play shows the help,
 * then the camera pans until it comes to rest and the player chooses the controls. That choice
 * builds RaceControls and starts the countdown, whose last tick hands over to the frame step in
 * update. Retries and spectators join at countDownStart, so it sets up everything that the
 * countdown needs.
 */
#include "scene/game_scene.h"

#include "app/sound.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite_batch.h"
#include "engine/scene/stage.h"
#include "race/karts/frame_time.h"
#include "save/player_status.h"
#include "save/saved_progress.h"
#include "scene/controls/race_controls.h"
#include "scene/frame_step_time.h"
#include "scene/hud/dimmer.h"
#include "scene/hud/ranking_navi_node.h"
#include "scene/overlays.h"
#include "toolkit/actions/schedule.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/score_label.h"

using namespace engine;

namespace kart {
namespace {

constexpr const char* previewTimer = "preview";
constexpr const char* countDownTimer = "countDown";
constexpr const char* countDownCameraTimer = "followCamera";

/// The first tick shows the number below this.
constexpr int countDownTicks = 4;
constexpr Timing countDownTiming{.interval = 0.9F, .delay = 0.5F};
constexpr float zoomOutSeconds = 2;

} // namespace

void GameScene::preview()
{
    // The camera has to stand at the start before the vertical step and the check of which maps
    // are visible, as both go by its place.
    camera_.goToPreviewStart();
    // Up and down first, since a course that climbs may have no map at the height where the camera starts.
    // A single move like this one, and the one at the countdown's start, is no step of the race: it keeps to
    // the effects' cap, which an old device does not lengthen.
    camera_.cameraFollowY(cappedFrameTime());
    updateMapVisivlity();

    if (PlayerStatus::getInstance()->isFirstPlay)
        showHelp();
    else
        startPreviewPan();
}

void GameScene::showHelp()
{
    HelpLayer* help = HelpLayer::create(createHelpPage("help.png"), false);
    help->setDelegate(this);
    help->setVertexZ(dialogDepth);
    help->show();
    addChild(help);

    overlayLayer_->dim(dialogDepth - 1);
    // Neither a touch nor the back key may reach the race behind the help. startPreviewPan
    // switches both on again.
    setTouchEnabled(false);
    setBackKeyEnabled(false);
}

void GameScene::onHelpLayerMenuDismiss(HelpLayer* layer)
{
    startPreviewPan();
    overlayLayer_->lift();
    layer->removeFromParent();
    playButtonSound();
    // Cleared so that the next race goes straight to the pan.
    PlayerStatus::getInstance()->isFirstPlay = false;
    progress::finishFirstPlay();
}

void GameScene::startPreviewPan()
{
    schedule(previewTimer, [this](float dt) { updatePreview(dt); });
    // Touches must reach the scene during the pan, because onTouchesBegan uses them to hurry it.
    setTouchEnabled(true);
    setPauseAndRetryOffered(true);
}

// Pans by one step and takes a move of 1 or less along x as the end. A step of 12 goes on, while
// one of 0.8 brings up the choice of controls.
void GameScene::updatePreview(float dt)
{
    // The pan steps as the race will, by the race's step time.
    if (followCameraTarget(frameStepTime(dt)) <= 1)
        previewFinished();
}

void GameScene::previewFinished()
{
    flow_.isPreviewFinished = true;
    // Without this the next tick would finish the preview again and add a second choice layer.
    unschedule(previewTimer);

    ControllerSelectionLayer* choice = ControllerSelectionLayer::create();
    choice->setVertexZ(dialogDepth);
    choice->setDelegate(this);
    choice->setVisible(false);
    addChild(choice);
    // The layer is added hidden, and an action shows it once it is part of the scene.
    choice->runAction(CallFunc::create([choice] { choice->show(); }));
    overlayLayer_->fadeIn(dialogDepth);
}

void GameScene::onControllerSelectionLayerShow(ControllerSelectionLayer* /*layer*/)
{
    // Pausing or retrying makes no sense while the choice is open, so the buttons and the back key
    // rest until it is dismissed.
    setPauseAndRetryEnabled(false);
}

void GameScene::onControllerSelectionLayerDismiss(ControllerSelectionLayer* /*layer*/)
{
    setPauseAndRetryEnabled(true);
}

void GameScene::onControllerSelectionLayerClickMenu(ControllerSelectionLayer* layer,
                                                    ControllerSelectionLayerMenuTag tag)
{
    playButtonSound();
    layer->removeFromParent();
    controllerType =
        tag == ControllerSelectionLayerMenuTag::SchemeA ? ControllerType::Stick : ControllerType::Pedals;
    // Built once for each scene, since a retry goes to countDownStart without asking again. The
    // pictures go into the shared batch, and the scene itself receives the button events.
    controls_ = make<RaceControls>(controllerType, *controlsBatch_, this);
    addChild(controls_);
    countDownStart();
}

// Entered after the choice of controls, after a retry, and directly for a spectator.
void GameScene::countDownStart()
{
    // Clearing the timer flag keeps retry, jump and nitro from working until the countdown has
    // ended.
    flow_ = {.isPreviewFinished = true, .isTimerRunning = false};
    countDownCount_ = countDownTicks;
    addCountDownLabel();
    overlayLayer_->lift();
    controllerEnable();
    runAction(Schedule::create(
        countDownTimer, [this](float) { countDown(); }, this, countDownTiming));

    followCameraTarget(cappedFrameTime());
    // From here until the start the camera takes the frame time as it comes.
    Node* course = getScalableNode();
    // Zooms out from whatever scale the course has now, so a retry after a close view starts
    // without a jump.
    runAction(Tween::create(zoomOutSeconds, course->getScale(), camera_.getMinZoomScale(),
                            [course](float scale) { course->setScale(scale); }));
    // update is not scheduled yet, so this timer keeps the camera and the ranking bar moving in
    // its place.
    schedule(countDownCameraTimer, [this](float dt) {
        followCameraTarget(dt);
        rankingNaviNode_->update(dt);
    });
    // Must come after controllerEnable, which has just made the bar visible. It returns with the
    // last tick.
    rankingNaviNode_->setVisible(false);
}

void GameScene::addCountDownLabel()
{
    // A label left over from an earlier countdown goes first, so that two never overlap.
    removeChild(countDownLabel_);
    countDownLabel_ = place(*this, ScoreLabel::create("number.png"), winSize().center());
    countDownLabel_->setFormat("%d");
    countDownLabel_->setScale(2);
    countDownLabel_->setVertexZ(countDownDepth);
    // Hidden until the first tick has given it a number.
    countDownLabel_->setVisible(false);
}

void GameScene::countDown()
{
    // The count starts at 4, so the first three ticks show 3, 2 and 1, and the fourth falls
    // through to start the race.
    if (--countDownCount_ > 0) {
        countDownLabel_->update(countDownCount_);
        countDownLabel_->setVisible(true);
        Sound::getInstance()->effect(EffectName::Countdown);
        return;
    }
    flow_.isTimerRunning = true;
    // The pointer is cleared along with the label, because the pause menu tests it before hiding
    // the label.
    removeChild(std::exchange(countDownLabel_, nullptr));
    unschedule(countDownTimer);
    // update follows the camera from now on; with the timer left running the camera would move
    // twice a frame.
    unschedule(countDownCameraTimer);
    rankingNaviNode_->setVisible(true);
    raceStart();
}

void GameScene::raceStart()
{
    startBgm();
    // Starts the frame step, also after a retry, which had taken it off.
    scheduleUpdate();
    PlayerStatus::getInstance()->isRacing = true;
    PlayerStatus::getInstance()->isGoalReached = false;
}

void GameScene::startBgm()
{
    // Whatever still plays is stopped first, so that the looping race music does not overlap it.
    Sound::getInstance()->stopAllSounds();
    Sound::getInstance()->bgm(SoundName::Race, true);
}

} // namespace kart
