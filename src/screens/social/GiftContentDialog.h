#pragma once

#include "shell/dialog/Dialog.h"

namespace nestvale {

/// Offers a free gift box to a player who has none.
class GiftContentDialog final : public Dialog {
private:
    void OnAdded() override;
    void SetGiftBox();
};

}  // namespace nestvale
