#pragma once

#include "shell/dialog/Dialog.h"

namespace nestvale {

/// Celebrates a cage that has been wiped clean. Its texts are all in its layout.
class AllCleanDialog final : public Dialog {
private:
    void OnAdded() override;
};

}  // namespace nestvale
