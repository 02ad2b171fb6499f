#pragma once

#include "bake/sounds/patch.h"

#include <string_view>

namespace bake {

class Words;

std::optional<Wave> waveNamed(std::string_view name);

/// Reads the settings that follow the name of a wave, to the end of the line.
Voice readVoice(Wave wave, Words& words);

} // namespace bake
