#pragma once

#include "sound/Audio.h"

namespace tools {

struct Score;

/// Plays a score. The same score always gives the same sound.
Audio MixDown(const Score& score);

}  // namespace tools
