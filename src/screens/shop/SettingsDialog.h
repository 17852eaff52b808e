#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

// SHELL
class SettingsDialog final : public Dialog {
public:
    void ChangeToSignOutBtn() {}
    void ChangeToSignInBtn() {}
};

}  // namespace nestvale
