#pragma once

#include "desktop/command_line.h"
#include "engine/core/result.h"
#include "engine/scene/stage.h"

namespace desktop {

/// Offers `--assets`, `--save-dir` and `--size`. The assets are at first those beside the program.
void addStageOptions(CommandLine& commandLine, engine::StageConfig& config, const std::string& defaultSaves);

/// The game's folder in the user's data directory, or nothing when no absolute one is named.
std::string userSaveDir();

/// Checks that the assets are there, makes the save folder and writes a file into it, and turns both
/// paths into full ones.
engine::Result<void> prepareFolders(engine::StageConfig& config);

} // namespace desktop
