#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

struct GiftData;
class ItemController;

// SHELL
class GiftDialog final : public Dialog {
public:
    void InitGiftDialog(const std::shared_ptr<std::vector<std::shared_ptr<GiftData>>>&, const Ref<ItemController>&) {}
};

}  // namespace nestvale
