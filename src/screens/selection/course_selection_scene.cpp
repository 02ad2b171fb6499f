/*
 * Runs the course selection from its late construction to the fade into a race. A chosen panel
 * calls showBoard, which remembers the course; the board's start button then leads to beginStart,
 * which schedules stepStart. The first step builds the race and all steps feed startTimer_, which
 * calls startGameScene after a second. The board's show and dismissal callbacks switch the rest of
 * the screen off and on through setBrowsing.
 */
#include "screens/selection/course_selection_scene.h"

#include "app/globals.h"
#include "app/java/native_code.h"
#include "app/sound.h"
#include "courses/course_list.h"
#include "engine/render/color_layer.h"
#include "engine/scene/stage.h"
#include "save/course_table.h"
#include "save/player_status.h"
#include "save/saved_progress.h"
#include "scene/game_scene.h"
#include "screens/parts/garage_scene.h"
#include "screens/parts/shop_scene.h"
#include "screens/screen_kit.h"
#include "screens/selection/course_panels.h"
#include "screens/selection/progress_plates.h"
#include "screens/title_scene.h"
#include "toolkit/layout.h"

using namespace engine;

namespace kart {
namespace {

// The dimmer starts at 9998, under the board at 9999. When a race starts it rises to 10000 and
// covers the board too, while "loading" at 10001 stays readable.
constexpr int boardZOrder = 9999;
constexpr int loadingZOrder = boardZOrder + 2;

constexpr std::string_view startStep = "start";
/// Lets "loading" be drawn before the race is built.
constexpr float startStepDelay = 0.04F;

// Takes the maker, not a scene, so the next screen is built only when the button is pressed.
MenuItem* createButtonTo(Scene* (*makeScreen)(), std::string_view frameName)
{
    return createClickingButton(frameName, [makeScreen] { fadeTo(makeScreen()); });
}

} // namespace

Scene* CourseSelectionScene::scene()
{
    return Scene::createWith(make<CourseSelectionScene>());
}

void CourseSelectionScene::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    addBackdrop(*this, "bg_course_selection.png");
    addHeaderMenu();
    // Must come before a board can be shown, since showBoard and setBrowsing use the nodes made
    // here. The z orders keep them above the map, which is added later.
    addOverlays();
    addChild(make<CoursePanels>([this](const CourseInfo& course) { showBoard(course); }));
    addChild(make<ProgressPlates>());
    setBackKeyEnabled(true);
}

void CourseSelectionScene::addHeaderMenu()
{
    addTopMenu(*this, {createButtonTo(ShopScene::scene, "btn_shop.png"),
                       createButtonTo(GarageScene::scene, "btn_garage.png"),
                       createButtonTo(TitleScene::scene, "upgrade_btn_back.png")});
}

void CourseSelectionScene::addOverlays()
{
    boardLayer_ = BoardLayer::create();
    boardLayer_->setDelegate(this);
    addChild(boardLayer_, boardZOrder);

    dimmerLayer_ = ColorLayer::create(dimmerColor);
    dimmerLayer_->setVisible(false);
    addChild(dimmerLayer_, boardZOrder - 1);

    loadingSprite_ =
        placeFrame(*this, "loading.png", {winSize().width - xs(50), ys(50)}, anchor::bottomRight);
    loadingSprite_->setZOrder(loadingZOrder);
    loadingSprite_->setVisible(false);
}

void CourseSelectionScene::onExit()
{
    Layer::onExit();
    // Drops this scene's hold on the race, and leaves the value unset, so that another start would
    // build a new one.
    raceScene_.reset();
}

void CourseSelectionScene::onBackKey()
{
    fadeTo(TitleScene::scene());
}

void CourseSelectionScene::showBoard(const CourseInfo& course)
{
    playButtonSound();
    selectedCourse_ = &course;
    // Filled before it is shown, so the previous course's records do not appear.
    boardLayer_->updateView(course);
    boardLayer_->show();
}

void CourseSelectionScene::setBrowsing(bool isBrowsing)
{
    // While the board is up, the back key must not reach this scene, which would leave for the
    // title.
    setBackKeyEnabled(isBrowsing);
    setEnableAllMenu(this, isBrowsing);
    dimmerLayer_->setVisible(!isBrowsing);
}

void CourseSelectionScene::onBoardLayerClickMenu(BoardLayer* board, BoardLayerMenuTag tag)
{
    playButtonSound();
    switch (tag) {
    case BoardLayerMenuTag::Start:
        beginStart();
        break;
    case BoardLayerMenuTag::Cancel:
        board->dismiss();
        break;
    case BoardLayerMenuTag::Leaderboard:
        PeloBridge::NativeCodeLauncher::showRankings(leaderBoardId(selectedCourse_->stageKey));
        isPauseSoundsOnBackground = false;
        break;
    }
}

void CourseSelectionScene::beginStart()
{
    loadingSprite_->setVisible(true);
    dimmerLayer_->setZOrder(boardZOrder + 1);
    // Stops a second press on start while the race loads.
    boardLayer_->setInputEnabled(false);

    PlayerStatus* status = PlayerStatus::getInstance();
    status->isFirstPlay = progress::isFirstPlay();
    status->reset();
    schedule(startStep, [this](float dt) { stepStart(dt); }, {.delay = startStepDelay});
}

void CourseSelectionScene::stepStart(float dt)
{
    // Asks whether a build was tried, not whether it worked. A null race still counts as a value,
    // so a course that cannot be built is not tried again on each step.
    if (!raceScene_)
        raceScene_ = createRaceScene();
    startTimer_.tick(dt);
}

Scene* CourseSelectionScene::createRaceScene() const
{
    GameScene* race = createCourse(selectedCourse_->number);
    if (!race)
        return nullptr;

    // Marked only once the course has been built, so a failed start does not count as entering it.
    progress::markEntered(selectedCourse_->stageKey);
    race->setExitSceneMaker(scene);
    return Scene::createWith(race);
}

// Relies on stepStart having set raceScene_ before it ticks the timer: the first dereference opens
// the optional, and the reference inside tells whether there is a race.
void CourseSelectionScene::startGameScene()
{
    // Without a race to go to, the player would be left waiting with every button switched off.
    fadeTo(*raceScene_ ? raceScene_->get() : scene());
    // Ends the steps, so the timer cannot fire again during the fade.
    unschedule(startStep);
}

} // namespace kart
