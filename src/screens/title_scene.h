#pragma once

#include "engine/scene/layer.h"

namespace engine {
class MenuItem;
class Scene;
} // namespace engine

namespace kart {

/// The tags of the title's buttons. No button bears `Shop`.
enum class TitleMenuTag { Start, Leaderboards, OtherApps, Shop, Help };

/// The title: the way to the courses, the help and the Java side's screens. It asks for a review on the third
/// launch and offers other apps on the sixth. Building it puts the developer's switches back.
class TitleScene : public engine::Layer {
public:
    static engine::Scene* scene();
    /// With `countBoot`, it also counts a launch of the game.
    static engine::Scene* scene(bool countBoot);
    TitleScene();

    /// Handles a button by its tag: a `TitleMenuTag`, or a `DeveloperSetting`. A setting's button may carry a
    /// text label as a child, which then shows the new state.
    static void menu(engine::MenuItem* sender);

    void onEnterTransitionDidFinish() override;
    void onBackKey() override;

private:
    void addMenus();
    static void showDuePrompt();
};

} // namespace kart
