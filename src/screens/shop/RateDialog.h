#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

// SHELL
class RateDialog final : public Dialog {
public:
    static constexpr int DIALOG_MUST_SHOW_COUNT = 4;
    static int GetRateDialogShowedCount() { return DIALOG_MUST_SHOW_COUNT; }
    static void IncrementShowedCount() {}
};

}  // namespace nestvale
