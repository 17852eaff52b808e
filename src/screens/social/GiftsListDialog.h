#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class ItemController;

// SHELL
class GiftsListDialog final : public Dialog {
public:
    void InitGiftsListDialog(const Ref<ItemController>&) {}
};

}  // namespace nestvale
