#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

// SHELL
class LevelUpDialog final : public Dialog {
public:
    void setTitle(const std::string&) {}
    void setDescription(const std::string&) {}
    void setLevel(const std::string&) {}
    void setOkLabelText(const std::string&) {}
    Ref<ui::Button> okButton;
    void OnAdded() override { okButton = GameObject::Create("Ok")->AddComponent<ui::Button>(); }
};

}  // namespace nestvale
