#pragma once

#include "engine/scene/scene.h"
#include "screens/selection/board_layer.h"
#include "toolkit/widgets/enable_controller_menu.h"

#include <optional>

namespace kart {

/// The hub between races: the map of the courses, the player's level and coins, and the way to the shop and
/// the garage. A course's panel raises its board, whose start button loads the race and fades over to it.
///
/// It builds itself once the fade to it has finished.
class CourseSelectionScene : public engine::Layer, public BoardLayerDelegate, public EnableControllerMenu {
public:
    static engine::Scene* scene();

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onBackKey() override;

private:
    void addHeaderMenu();
    void addOverlays();
    void showBoard(const CourseInfo& course);
    void setBrowsing(bool isBrowsing);

    void onBoardLayerClickMenu(BoardLayer* board, BoardLayerMenuTag tag) override;
    void onBoardLayerShow(BoardLayer* /*board*/) override { setBrowsing(false); }
    void onBoardLayerDismiss(BoardLayer* /*board*/) override { setBrowsing(true); }

    void beginStart();
    void stepStart(float dt);
    /// Null when the course cannot be built.
    engine::Scene* createRaceScene() const;
    void startGameScene();

    BoardLayer* boardLayer_ = nullptr;
    Node* dimmerLayer_ = nullptr;
    Node* loadingSprite_ = nullptr;
    const CourseInfo* selectedCourse_ = nullptr;
    /// Unset until the start has tried to build it; null when the course cannot be built.
    std::optional<engine::Ref<engine::Scene>> raceScene_;
    engine::Timer startTimer_{[this](float) { startGameScene(); }, {.interval = 1}};
};

} // namespace kart
