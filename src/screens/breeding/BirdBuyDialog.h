#pragma once

#include <string>
#include <vector>

#include "engine/Texture.h"
#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class ShopBirdData;

// SHELL
class BirdBuyDialog final : public Dialog {
public:
    void InitBirdBuy(const std::shared_ptr<ShopBirdData>&, const TexturePtr&) {}
};

}  // namespace nestvale
