/*
 * Carries the player's input to the car and decides which controls are on offer. Steering is
 * polled through applyVelocityToPlayer, while jump and nitro arrive as touch events from the
 * controller layer. Touches on the scene itself hurry the preview or switch a spectator's speed.
 */
#include "scene/game_scene.h"

#include "engine/scene/stage.h"
#include "race/karts/player.h"
#include "scene/controls/race_controls.h"
#include "scene/hud/ranking_navi_node.h"
#include "scene/hud/score_layer.h"
#include "scene/menus/corner_button.h"
#include "toolkit/actions/shake.h"
#include "toolkit/p_scale_util.h"

using namespace engine;

namespace kart {
namespace {

constexpr float fastForwardTimeScale = 4;
/// A spectator's touches flip this. It outlives the race, although the time scale does not.
bool isFastForward = false;

} // namespace

void GameScene::applyVelocityToPlayer(float dt)
{
    Player* player = getPlayer();
    if (!player || player->isDead)
        return;
    // A finished car still gets a call, with zero input, whereas a dead one gets none. Before the
    // controls are chosen there is no input to pass on.
    if (player->isGoal) {
        player->applyVelocity({0, 0}, dt);
    } else if (controls_) {
        player->applyVelocity(controls_->getDriveInput(), dt);
        controls_->getControllerLayer().update(dt);
    }
}

bool GameScene::hasActionButtonA() const
{
    return controls_ && controls_->getControllerLayer().getActionButtonA();
}

void GameScene::onControllerTouch(TouchStatus status, ButtonKind kind)
{
    // Just the start of a touch counts, so holding a button does not repeat the jump. The timer
    // check also keeps the buttons idle during the countdown, when they are already visible.
    if (status != TouchStatus::Began || !isTimerRunning() || !getPlayer() || isPaused())
        return;
    if (kind == controls_->getScheme().jumpButton)
        jump();
    else if (kind == controls_->getScheme().nitroButton)
        nitro();
}

void GameScene::jump()
{
    getPlayer()->jump();
}

void GameScene::nitro()
{
    // The screen shakes only if the kart answers that the nitro took effect.
    if (getPlayer()->nitro())
        getShackableNode()->runAction(Shake::createWithDuration(0.5F, 2 * xs(1.5F), xs(1.5F)));
}

void GameScene::onTouchesBegan(Touches /*touches*/)
{
    if (isPaused())
        return;
    const bool isSpectating = getCameraTarget() != getPlayer();
    if (isSpectating) {
        isFastForward = !isFastForward;
        // Successive touches switch the stage between 4 times and normal speed.
        Stage::get().setTimeScale(isFastForward ? fastForwardTimeScale : 1);
    }
    if (!isPreviewFinished())
        camera_.hurryPreview();
}

void GameScene::setControlsOffered(bool offered)
{
    // The controls are null until the player has chosen a scheme, and stay so for a spectator.
    if (controls_)
        controls_->setEnabled(offered);
    setPauseAndRetryOffered(offered);
    scoreLayer_->setVisible(offered);
    setTouchEnabled(offered);
    rankingNaviNode_->setVisible(offered);
}

void GameScene::setPauseAndRetryOffered(bool offered)
{
    pauseButtonMenu_->setOffered(offered);
    retryButtonMenu_->setOffered(offered);
    // The back key opens the pause menu too, so it must go on and off with the buttons, here and
    // in setPauseAndRetryEnabled.
    setBackKeyEnabled(offered);
}

void GameScene::setPauseAndRetryEnabled(bool enabled)
{
    pauseButtonMenu_->setEnabled(enabled);
    retryButtonMenu_->setEnabled(enabled);
    setBackKeyEnabled(enabled);
}

} // namespace kart
