#pragma once

#include "bake/sounds/recording.h"

namespace bake {

/// The level of the loudest tenth of a second, in decibels below full scale. Deep bass, which small
/// loudspeakers do not give and the ear hardly counts, is left out.
double loudnessOf(const Recording& recording);

/// Brings the recording to that loudness, and rounds off any peak that would come near full scale.
void setLoudness(Recording& recording, double decibels);

/// Cuts off a tail too faint to hear, and puts a moment of silence at both ends: the encoder smears a
/// sharp attack backwards, and at the very first sample that would be a click.
void tidyEnds(Recording& recording);

} // namespace bake
