#pragma once

#include "shell/dialog/Dialog.h"

namespace nestvale {

/// Tells that a pair is expecting an egg.
class BreedCompletedDialog final : public Dialog {
private:
    void OnAdded() override;
};

}  // namespace nestvale
