#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class ItemController;

// SHELL
class ItemPropertiesDialog final : public Dialog {
public:
    using Dialog::Show;
    void Show(const Ref<ItemController>&) {}
};

}  // namespace nestvale
