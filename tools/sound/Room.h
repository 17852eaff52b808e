#pragma once

#include "sound/Audio.h"

namespace tools {

/// Adds the reverberation of a small, soft room at the given level, and lengthens the sound by its tail.
void AddRoom(Audio& audio, double level);

}  // namespace tools
