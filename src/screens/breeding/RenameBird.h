#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

// SHELL
class RenameBird final : public Dialog {
public:
    void InitDialog(const Ref<GameObject>&) {}
};

}  // namespace nestvale
