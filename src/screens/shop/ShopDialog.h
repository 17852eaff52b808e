#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

// SHELL
class ShopDialog final : public Dialog {
public:
    void RemoveBird(bool) {}
    void RemoveItem(bool) {}
    enum class ShopMode { menu, content };
    ShopMode CurrentMode = ShopMode::menu;
    Ref<GameObject> featuredIcon;
    void BackToMenuPanel() {}
    void UpdateWishTimer() {}
    void UpdateObjects() {}
};

}  // namespace nestvale
