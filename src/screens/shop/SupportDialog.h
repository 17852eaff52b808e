#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

// SHELL
class SupportDialog final : public Dialog {
public:
    void Init(int) {}
};

}  // namespace nestvale
