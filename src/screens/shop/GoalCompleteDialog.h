#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

struct GoalData;

// SHELL
class GoalCompleteDialog final : public Dialog {
public:
    Ref<ui::Button> ClaimBtn;
    using Dialog::Show;
    void Show(const std::shared_ptr<GoalData>&) { Show(); }
};

}  // namespace nestvale
