#pragma once

#include "engine/Callback.h"

namespace nestvale {

/// Sets what the main thread does after it has logged the failure of a posted step.
void SetStepFailureHandler(Action handler);

}  // namespace nestvale
