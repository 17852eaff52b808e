#pragma once

#include "engine/ui/Toggle.h"

namespace nestvale {

/// The game's toggle with radio groups is the widgets' own.
using UIToggleExtended = ui::Toggle;

}  // namespace nestvale
