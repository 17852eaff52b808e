#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

// SHELL
class GoalBtnScript final : public Component {
public:
    void OnFirstTweenComplete() {}
    void OnSecondTweenComplete() {}
};

}  // namespace nestvale
