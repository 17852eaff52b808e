#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

// SHELL
class ProfileTab final : public Component {
public:
    void ChangeToSignOutBtn() {}
    void ChangeToSignInBtn() {}
};

}  // namespace nestvale
