/*
 * Lists the waiting gifts in a panel whose height follows their number, up to three rows.
 * InitGiftDialog takes the shared gift list and the basket, rebuilds rows only for a different
 * list, and refits the panel. RemoveGift takes one gift out of both the rows and the shared list,
 * and may step the basket's picture back.
 */
#include "screens/social/GiftDialog.h"

#include <algorithm>

#include "data/GiftData.h"
#include "engine/ui/Widgets.h"
#include "item/ItemController.h"
#include "screens/social/GiftItem.h"

namespace nestvale {
namespace {

/// The rows that the full panel shows.
constexpr std::size_t MAX_COUNT = 3;

}  // namespace

void GiftDialog::OnAdded() {
    background = GetObject().GetComponent<ui::Widget>();
    ui::Find(*this, "Gifts", uiGrid);
    ui::Find(*this, "No Gifts", noGifts);
    // What remains of the panel around its rows, which assumes that the layout has the full height
    // for three. With a panel of 500 and cells of 120 it is 500 - 360 = 140.
    difY = background->GetHeight() - MAX_COUNT * uiGrid->cell.y;
    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &GiftDialog::Hide);
}

void GiftDialog::InitGiftDialog(const std::shared_ptr<Records<GiftData>>& gifts, const Ref<ItemController>& basket) {
    userBasket = basket;
    // The exchange stores the new list and returns the old, and the pointers are compared, not the
    // contents. The same list keeps its rows, which are then only refreshed.
    if (std::exchange(giftsList, gifts) != gifts) BuildRows();
    for (const Ref<GiftItem>& row : giftItemList) row->Refresh();
    FitPanel();
}

void GiftDialog::BuildRows() {
    uiGrid->GetObject().DestroyChildren();
    giftItemList.clear();
    for (const auto& gift : *giftsList) {
        const Ref<GiftItem> row = ui::Layout::Instantiate("social/gift_row.xml", *uiGrid)->AddComponent<GiftItem>();
        row->InitGiftItem(gift, static_cast<int>(giftItemList.size()));
        giftItemList.push_back(row);
    }
}

void GiftDialog::FitPanel() {
    noGifts->SetVisible(giftsList->empty());
    // With a difY of 140 and cells of 120, one gift makes the panel 260 high, while three or five
    // make it 500 and the rest is reached by scrolling. An empty list takes the height of the
    // notice instead.
    const auto rows = static_cast<float>(std::min(giftsList->size(), MAX_COUNT));
    background->SetHeight(difY + (giftsList->empty() ? noGifts->GetHeight() : rows * uiGrid->cell.y));
    ui::Find<ui::ScrollView>(*this, "Gift Scroll")->ResetPosition();
}

void GiftDialog::RemoveGift(const GiftData& gift) {
    // Copied first, because erasing the entry below can free the very gift that the reference
    // points to.
    const int id = gift.Id;
    const auto row = std::ranges::find(giftItemList, id, [](const auto& item) { return item->curGiftData->Id; });
    if (row == giftItemList.end()) return;

    (*row)->GetObject().Destroy();
    giftItemList.erase(row);
    std::erase_if(*giftsList, [id](const auto& entry) { return entry->Id == id; });
    noGifts->SetVisible(giftsList->empty());

    // Without a basket there is no picture to change, and frame 0 has none before it.
    if (!userBasket || userBasket->curFrameIndex == 0) return;
    // The basket steps back only once the gifts left, plus one, are fewer than its frames. With 5
    // frames, 4 gifts left keep the picture (5 < 5 fails) and 3 left move it back by one.
    if (giftsList->size() + 1 < userBasket->spriteRegions.size()) userBasket->prevFrame();
}

}  // namespace nestvale
