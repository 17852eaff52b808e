#pragma once

#include "item/ItemController.h"

namespace nestvale {

/// The gift box, or another item that collects gifts. Its frame shows how many it holds. A tap opens them at home, and
/// offers to leave one in a friend's aviary.
class CollectionItem final : public ItemController {
public:
    /// The number of gifts that it was built with.
    int size = 0;

    void OnTouchDown(InputData& input) override;
    void OpenGiftDialog() { SetGiftDialog(); }
    void SetGiftDialog();

private:
    void Start() override;
    void OpenOwnGifts();
    void OfferGiftToFriend();
};

}  // namespace nestvale
