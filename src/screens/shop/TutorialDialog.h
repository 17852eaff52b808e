#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

// SHELL
class TutorialDialog final : public Dialog {
public:
    using Dialog::Show;
    void Show(bool) {}
};

}  // namespace nestvale
