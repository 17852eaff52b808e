#pragma once

#include <string>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class ItemController;

/// Puts a mystery gift, with a message if the player likes, into the gift box of the friend who is being visited.
class GiftsListDialog final : public Dialog {
public:
    void InitGiftsListDialog(const Ref<ItemController>& basket);

private:
    void OnAdded() override;
    void PutGift();
    void OnGiftPut();

    Ref<ui::TextInput> input;
    /// The frame of its animation shows how full it is.
    Ref<ItemController> userBasket;
};

}  // namespace nestvale
