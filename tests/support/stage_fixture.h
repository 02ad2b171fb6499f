#pragma once

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/stage.h"
#include "support/geometry_printing.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>

namespace support {

/// A fresh stage of 1136x640 with an empty scene running and an empty folder for saves.
class StageFixture : public ::testing::Test {
public:
    enum class Assets {
        Own,   ///< Only what the test writes into `assets`.
        Baked, ///< The game's. The test's program must depend on the target `assets`.
    };

    static constexpr float frameTime = 1.0F / 60;

    explicit StageFixture(Assets source = Assets::Own);

    engine::Stage& stage() { return *stage_; }
    engine::Scene& scene() { return *stage_->getRunningScene(); }
    engine::Input& input() { return stage_->getInput(); }

    /// Ends the stage and starts another on the same folders, as when the game is started anew.
    void restart(engine::Size frameSize = {1136, 640});
    void step(int frames = 1, float dt = frameTime);
    void runFor(float seconds, float dt = frameTime);
    /// A finger comes down and is lifted again, with no frame between.
    void tap(engine::Point location);

    /// Adds a node to the running scene.
    template <class T>
    T* show(T* node)
    {
        scene().addChild(node);
        return node;
    }

    TempDir assets;
    TempDir saves;

private:
    Assets source_;
    std::optional<engine::Stage> stage_;
};

} // namespace support
