#pragma once

#include <string>
#include <vector>

#include "data/Records.h"
#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

struct GoalData;

// SHELL
class GoalsDialog final : public Dialog {
public:
    void UpdateGoalView(const Records<GoalData>&) {}
};

}  // namespace nestvale
