#pragma once

#include <memory>
#include <vector>

#include "data/Records.h"
#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

struct GiftData;
class GiftItem;
class ItemController;

/// What lies in the player's own gift box. The panel is as high as its rows, up to three; more of them scroll.
class GiftDialog final : public Dialog {
public:
    /// `gifts` is the profile's own list.
    void InitGiftDialog(const std::shared_ptr<Records<GiftData>>& gifts, const Ref<ItemController>& basket);
    /// From the list, the box and the screen.
    void RemoveGift(const GiftData& gift);

private:
    void OnAdded() override;
    void BuildRows();
    void FitPanel();

    Ref<ui::Widget> background;
    Ref<ui::Grid> uiGrid;
    Ref<ui::Label> noGifts;
    /// The panel's height without any row.
    float difY = 0;

    std::shared_ptr<Records<GiftData>> giftsList;
    std::vector<Ref<GiftItem>> giftItemList;
    Ref<ItemController> userBasket;
};

}  // namespace nestvale
