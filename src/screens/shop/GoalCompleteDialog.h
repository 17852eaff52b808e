#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

struct GoalData;

// SHELL
class GoalCompleteDialog final : public Dialog {
public:
    Ref<ui::Button> ClaimBtn;
    void OnAdded() override { ClaimBtn = GameObject::Create("Claim")->AddComponent<ui::Button>(); }
    using Dialog::Show;
    void Show(const std::shared_ptr<GoalData>&) { Show(); }
};

}  // namespace nestvale
