#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class BirdData;
struct GiftData;
class ItemData;

// SHELL
class ClaimedGiftDialog final : public Dialog {
public:
    void InitClaimedGiftDialog(const std::shared_ptr<GiftData>&, const std::shared_ptr<ItemData>&,
                               const std::shared_ptr<BirdData>&, bool) {}
};

}  // namespace nestvale
