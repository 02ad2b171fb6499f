/*
 * Assembles the race when the scene enters the stage, resets it for each run and steps it frame by
 * frame. onEnter builds the course, then the overlays, then the cars, and ends in the preview or
 * straight in the countdown. Retrying comes back through setupCarsAndParams, so whatever belongs
 * to a single run has to be reset there. While the race runs, update moves the cars first and lets
 * the camera, the placings and the HUD follow from the new positions.
 */
#include "scene/game_scene.h"

#include "app/java/native_code.h"
#include "app/sound.h"
#include "engine/core/log.h"
#include "engine/core/notification_center.h"
#include "engine/render/animation_cache.h"
#include "engine/render/shader_cache.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/text_label.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"
#include "race/karts/player.h"
#include "race/world/course_tables.h"
#include "race/world/map_chain.h"
#include "save/player_status.h"
#include "scene/frame_step_time.h"
#include "scene/hud/dimmer.h"
#include "scene/hud/ranking_navi_node.h"
#include "scene/hud/score_layer.h"
#include "scene/menus/corner_button.h"
#include "scene/overlays.h"
#include "scene/placings.h"
#include "toolkit/layout.h"

using namespace engine;

namespace kart {
namespace {

constexpr float failureNoticeSeconds = 4;

} // namespace

GameScene* GameScene::getInstance()
{
    // Null both when no race world exists and when the one that does is not a GameScene.
    return dynamic_cast<GameScene*>(RaceWorld::getInstance());
}

void GameScene::onEnter()
{
    RaceWorld::onEnter();
    PlayerStatus::getInstance()->readKartStatus();
    Result<void> built = buildCourse();
    if (built)
        built = checkCanBeRaced();
    if (!built) {
        giveUp(built.failure());
        // Returning here leaves the overlay pointers null and hasCourse_ false, so onExit writes
        // no records for a course that was never raced.
        return;
    }
    hasCourse_ = true;
    // Ending the process is quitting: the coins are banked here, and the stage then takes the race off.
    NotificationCenter::get().addObserver(this, eventComeToEnd, [this] { saveCoin(); });
    // The overlays must exist before the setup, which fills the ranking bar and zeroes the score
    // layer.
    addOverlays();
    setupCarsAndParams();

    // The preview and the choice of controls are for a race in which the camera follows the
    // player. A spectator goes straight to the countdown and gets no controls.
    if (getCameraTarget() == getPlayer()) {
        controllerDisable();
        preview();
    } else {
        countDownStart();
    }
}

void GameScene::giveUp(const Failure& failure)
{
    logFailure("GameScene", failure);
    auto* notice = TextLabel::create("This course cannot be loaded.\n" + failure.message(), "sans-serif", 28);
    notice->setDimensions({winSize().width * 0.8F, 0});
    place(*this, notice, winSize().center());
    scheduleOnce(
        "leave", [this](float) { leave(); }, failureNoticeSeconds);
}

void GameScene::addOverlays()
{
    const Size window = winSize();
    rankingNaviNode_ = make<RankingNaviNode>(window.width * 0.45F, getCourseLength());
    // Centres the bar: one that is 450 long in a window 1000 wide starts at x = 275.
    rankingNaviNode_->setLineOrigin({(window.width - rankingNaviNode_->getBgLength()) / 2, 0});
    addChild(rankingNaviNode_);

    // The corner buttons share this batch, and RaceControls later puts its pictures into it too,
    // so it has to be made before either.
    controlsBatch_ = SpriteBatch::createFromFile("controlls_and_others.png");
    controlsBatch_->setShaderProgram(ShaderCache::get().alphaTest());
    addChild(controlsBatch_);

    scoreLayer_ = ScoreLayer::create(*controlsBatch_, "count_number_game_coin_symbol.png",
                                     "count_number_game_time_symbol.png");
    addChild(scoreLayer_);

    const Point corner{window.width, window.height};
    retryButtonMenu_ =
        make<CornerButton>("btn_retry.png", corner - xys(49, 125), controlsBatch_, [this] { retry(); });
    pauseButtonMenu_ =
        make<CornerButton>("btn_pause.png", corner - xys(130, 125), controlsBatch_, [this] { pauseRace(); });
    addChild(retryButtonMenu_);
    addChild(pauseButtonMenu_);

    pauseMenuLayer_ = PauseMenuLayer::createWithSpriteFrame(
        {"pause_bg.png", "btn_retry2.png", "btn_course_selection.png", "btn_cancel2.png"}, true);
    pauseMenuLayer_->setVertexZ(pauseMenuDepth);
    pauseMenuLayer_->setDelegate(this);
    // The menu waits one window height above the centre. pauseRace slides it down by that height,
    // from 1.5 to 0.5 of the window, so the two places must be changed together.
    place(*this, pauseMenuLayer_, {window.width * 0.5F, window.height * 1.5F});

    overlayLayer_ = make<Dimmer>();
    addChild(overlayLayer_);
}

float GameScene::getCourseLength() const
{
    const SegmentInfo* goalLine = getCourseTables().getGoalSegment();
    // Without a goal segment the full width of the maps serves as the length.
    if (!goalLine)
        return getMapChain().getMapBoundsRect().size.width;
    return goalLine->map->convertToWorldSpace(goalLine->centerPoint).x;
}

// Runs on entering and again on each retry. The icons of the last run come off the ranking bar
// before the racers are added anew, or they would be added twice.
void GameScene::setupCarsAndParams()
{
    PeloExt::NativeCodeAD::nonDisplayAst();
    camera_.reset();
    PlayerStatus::getInstance()->isDead = false;
    for (const CarNode* racer : getRacers())
        rankingNaviNode_->removeRacer(racer);

    resetRace();

    // The player's body is only the driver, so its icon is a picture of its own.
    const SpriteFrame* playerIcon = SpriteFrameCache::get().find("racing_kart2.png");
    for (CarNode* racer : getRacers())
        rankingNaviNode_->addRacer(racer, isPlayer(racer) ? playerIcon : nullptr);
    updateRanking();
    // A step of zero time brings the bar up to date with the reset cars before the race starts.
    rankingNaviNode_->update(0);

    if (const CarNode* target = getCameraTarget())
        scoreLayer_->setRank(target->ccsRank->getValue());
    scoreLayer_->setCoin(0);
    scoreLayer_->setTime(0);
    // Cleared together with the coin count, so that saveCoin can bank once more in the new run.
    areCoinsBanked_ = false;
    // The baseline that bookRace later hands to bookGrowth; it has to be taken before the run adds
    // any usage.
    usageSnapshot_ = PlayerStatus::getInstance()->getUsageTotals();
}

void GameScene::onEnterTransitionDidFinish()
{
    RaceWorld::onEnterTransitionDidFinish();
    TextureCache::get().removeUnused();
}

void GameScene::onExit()
{
    NotificationCenter::get().removeObservers(this);
    // A spectator may have left the stage at fast forward, and the next scene must not inherit
    // that speed.
    Stage::get().setTimeScale(1);
    PeloExt::NativeCodeAD::nonDisplayAst();
    Sound::getInstance()->stopAllEffects();
    Sound::getInstance()->stopAllSounds();
    if (hasCourse_)
        PlayerStatus::getInstance()->writeToFileAccmulateDict();
    RaceWorld::onExit();
    AnimationCache::get().clear();
}

void GameScene::update(float dt)
{
    // A frame of 0.1 seconds counts as 0.04, or as 0.08 on an old platform. Everything below uses
    // the shortened time, the race clock included.
    dt = frameStepTime(dt);
    stepCars(dt);
    camera_.updateZoom();
    followCameraTarget(dt);
    updateRanking();
    rankingNaviNode_->update(dt);
    removeSpentObstacles();
    updateHud(dt);
}

float GameScene::followCameraTarget(float dt)
{
    // The move along x is handed back because the preview ends its pan by it.
    const float move = camera_.cameraFollowX(dt);
    camera_.cameraFollowY(dt);
    updateMapVisivlity();
    return move;
}

void GameScene::updateRanking()
{
    const std::size_t cars = getCarAry().size();
    // Placings are worked out with four cars or more, and stay as they are once all of them have
    // reached the goal.
    if (cars > 3 && getGoalCarAry().size() != cars)
        assignPlacings(getRacers(), getGoalCarAry());
}

void GameScene::updateHud(float dt)
{
    const CarNode* target = getCameraTarget();
    // The clock and the rank freeze when the followed car reaches the goal, although update keeps
    // running behind the result. bookRace relies on this when it reads them after a delay.
    if (PlayerStatus::getInstance()->isDead || !target || target->isGoal)
        return;
    if (isTimerRunning())
        scoreLayer_->addTime(dt);
    scoreLayer_->setRank(target->ccsRank->getValue());
}

void GameScene::onCoinTaken()
{
    scoreLayer_->addCoin(1);
}

} // namespace kart
