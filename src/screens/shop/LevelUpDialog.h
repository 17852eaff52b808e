#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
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
};

}  // namespace nestvale
