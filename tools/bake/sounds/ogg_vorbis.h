#pragma once

#include "bake/sounds/recording.h"

#include <string>

namespace bake {

/// The bytes of an Ogg Vorbis file: always the same for the same recording.
std::string toOggVorbis(const Recording& recording);

} // namespace bake
