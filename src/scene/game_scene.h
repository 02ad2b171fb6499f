#pragma once

#include "race/race_world.h"
#include "save/kart_parameters.h"
#include "scene/controls/controller_events.h"
#include "scene/menus/controller_selection_layer.h"
#include "scene/menus/pause_menu_layer.h"
#include "scene/race_camera.h"
#include "scene/result/result_layer_delegate.h"
#include "toolkit/widgets/help_layer.h"

#include <functional>
#include <string_view>

namespace engine {
class Scene;
}

namespace kart {

class CornerButton;
class Dimmer;
class RaceControls;
class RankingNaviNode;
class ScoreLabel;
class ScoreLayer;
struct RaceResult;

/// One race, from the preview to the result: the simulation of `RaceWorld` with a camera, controls, a HUD
/// and the flow between them. A course derives from it, names its maps and fills the hooks it needs.
///
///     (help) -> preview -> choice of controls -> countdown -> race -> goal -> result
///                                                    ^----- retry -----+--------+
///
/// It builds itself when it enters the stage, and needs the sprite sheets loaded by then.
class GameScene : public RaceWorld,
                  public PauseMenuLayerDelegate,
                  public ResultLayerDelegate,
                  public ControllerTouchDelegate,
                  public ControllerSelectionLayerDelegate,
                  public HelpLayerDelegate {
public:
    using SceneMaker = std::function<engine::Scene*()>;

    /// The race on the stage, or null.
    static GameScene* getInstance();

    /// The prefix of the course's saved records.
    virtual std::string_view getStageIDForSave() const = 0;
    /// Where quitting leads: course selection. Without it the race cannot be left.
    void setExitSceneMaker(SceneMaker maker) { makeExitScene_ = std::move(maker); }

    /// False when the course could not be built: the race only says so, and leaves.
    bool hasCourse() const { return hasCourse_; }
    bool isPreviewFinished() const { return flow_.isPreviewFinished; }
    /// From the end of the countdown until the next one begins.
    bool isTimerRunning() const { return flow_.isTimerRunning; }
    bool getIsWaitingForRetry() const { return isWaitingForRetry_; }
    bool isPaused() const { return pauseMenuLayer_ && pauseMenuLayer_->isShowing(); }
    /// Null until a control scheme has been chosen.
    RaceControls* getControls() const { return controls_; }
    ScoreLayer* getScoreLayer() const { return scoreLayer_; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    /// The frame step. It runs from the end of the countdown, also behind the result.
    void update(float dt) override;

    void goal(float delay) override;
    /// Banks the coins and, a second later, starts again from the countdown. Only once the race has begun.
    void retry() override;
    /// Opens the pause menu.
    void pauseRace();
    /// Ends the player's part in the race with a flash. No rule of the game asks for it.
    void dead();

    void onTouchesBegan(engine::Touches touches) override;
    void onBackKey() override { pauseRace(); }

private:
    // game_scene.cpp: assembly, reset and the frame step
    void addOverlays();
    float getCourseLength() const;
    void giveUp(const engine::Failure& failure);
    void setupCarsAndParams();
    void updateRanking();
    void updateHud(float dt);
    /// Moves the camera and shows the maps that are then in view. Answers the move along x.
    float followCameraTarget(float dt);
    void onCoinTaken() override;

    // game_scene_start.cpp: from the help to the start
    void preview();
    void showHelp();
    void onHelpLayerMenuDismiss(HelpLayer* layer) override;
    void startPreviewPan();
    void updatePreview(float dt);
    void previewFinished();
    void onControllerSelectionLayerShow(ControllerSelectionLayer* layer) override;
    void onControllerSelectionLayerDismiss(ControllerSelectionLayer* layer) override;
    void onControllerSelectionLayerClickMenu(ControllerSelectionLayer* layer,
                                             ControllerSelectionLayerMenuTag tag) override;
    void countDownStart();
    void addCountDownLabel();
    void countDown();
    void raceStart();
    static void startBgm();

    // game_scene_input.cpp: the player's input, and which controls are offered
    void applyVelocityToPlayer(float dt) override;
    bool hasActionButtonA() const override;
    void onControllerTouch(TouchStatus status, ButtonKind kind) override;
    void jump();
    void nitro();
    void controllerEnable() { setControlsOffered(true); }
    void controllerDisable() { setControlsOffered(false); }
    void setControlsOffered(bool offered);
    void setPauseAndRetryOffered(bool offered);
    void setPauseAndRetryEnabled(bool enabled);

    // game_scene_menus.cpp: pausing, retrying and leaving
    void onPauseMenuLayerShow(PauseMenuLayer* layer) override;
    void onPauseMenuLayerDismiss(PauseMenuLayer* layer) override;
    void onPauseMenuLayerClickMenu(PauseMenuLayer* layer, PauserMenuTag tag) override;
    void onResultLayerClickMenu(ResultLayer* layer, ResultLayerMenuTag tag) override;
    void reSchedule();
    void saveCoin();
    void leave();

    // game_scene_goal.cpp: the goal and its booking
    void goalAfter();
    RaceResult bookRace();
    /// Each answers whether a stored record was beaten.
    bool saveAndReportTime(int hundredths) const;
    bool saveAndReportRank(int placing) const;
    std::string getLeaderBoardID() const;

    RaceFlow flow_;
    RaceCamera camera_{*this, flow_};
    SceneMaker makeExitScene_;

    // The node tree keeps these alive.
    engine::SpriteBatch* controlsBatch_ = nullptr;
    RaceControls* controls_ = nullptr;
    RankingNaviNode* rankingNaviNode_ = nullptr;
    ScoreLayer* scoreLayer_ = nullptr;
    CornerButton* retryButtonMenu_ = nullptr;
    CornerButton* pauseButtonMenu_ = nullptr;
    PauseMenuLayer* pauseMenuLayer_ = nullptr;
    Dimmer* overlayLayer_ = nullptr;
    ScoreLabel* countDownLabel_ = nullptr;

    /// The usage totals from before this race.
    UsageCounts usageSnapshot_;
    int countDownCount_ = 0;
    bool hasCourse_ = false;
    bool isWaitingForRetry_ = false;
    bool areCoinsBanked_ = false;
};

} // namespace kart
