#pragma once

#include "bake/sounds/patch.h"
#include "bake/sounds/recording.h"

namespace bake {

/// One voice playing one note, from its attack until it is silent. Its delay, pan and send are the mixer's.
Samples synthesise(const Voice& voice, double pitch, double seconds);

} // namespace bake
