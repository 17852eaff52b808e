/*
 * Runs the popup on one item: Show keeps the item's controller and its data, fits the buttons and
 * places the popup, and the buttons act on that pair. The controller may be gone by the time of a
 * tap, so handlers that need it test it first, while the shared data stays usable. Selling and
 * storing ask in an alert, then refuse the cage's last perch, and only after that raise the
 * loading screen and start the work. Flip and zoom change the item directly.
 */
#include "screens/shop/ItemPropertiesDialog.h"

#include <cmath>

#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/ItemData.h"
#include "engine/ui/Widgets.h"
#include "item/ItemController.h"
#include "rules/ActionManager.h"
#include "rules/InventoryManager.h"
#include "screens/PlacePopup.h"
#include "screens/breeding/CagesDialog.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

/// From the item's centre to the point from which the popup hangs, in world units.
constexpr Vec2 POPUP_OFFSET{0, -0.2f};
constexpr float ARROW_HEIGHT = 10;

/// Sums of steps would drift past the limits, so sizes are kept in whole hundredths.
float RoundToHundredths(float value) {
    // For example, 1.2000001 becomes 1.2, and -0.001 rounds to minus zero, which the added zero
    // turns positive.
    return std::nearbyint(value * 100) / 100 + 0.0f;  // never minus zero
}

void ScareBirdsOff(const Ref<ItemController>& item) {
    const ItemData& data = *item->itemData;
    if (data.isStandable || data.isFeed || data.isBirdHouse) GameScene::instance->flyFromItem(item);
}

void RemovingItem(const std::shared_ptr<ItemData>& sold) {
    GameScene& scene = *GameScene::instance;
    // The sale's action and the birds' departure use the controller, so both come before
    // removeItemById. An item no longer in the scene skips them but still leaves the cage's list,
    // where std::erase matches the same shared object, not an equal id.
    if (const Ref<ItemController> item = scene.GetItemById(sold->userItemId)) {
        ActionManager::instanse->DoAction(ActionManager::ACTION_SELL_ITEM, Ref<GameObject>(item->GetObject()), true);
        ScareBirdsOff(item);
        scene.removeItemById(sold->userItemId);
    }
    std::erase(DataManager::GetInstanse().GetUserCurCage()->itemDataList, sold);
    DialogManager::GetInstance().HideLoadingScreen();
}

}  // namespace

void ItemPropertiesDialog::OnAdded() {
    ui::Find(*this, "Buttons", buttonsTable);
    ui::Find(*this, "Sell", sellContainer);
    ui::Find(*this, "Zoom", zoomContainer);
    ui::Find<ui::Button>(*this, "Sell")->onClick += Bind(this, &ItemPropertiesDialog::SellItem);
    ui::Find<ui::Button>(*this, "Move")->onClick += Bind(this, &ItemPropertiesDialog::Move);
    ui::Find<ui::Button>(*this, "Flip")->onClick += Bind(this, &ItemPropertiesDialog::FlipItem);
    ui::Find<ui::Button>(*this, "Larger")->onClick += Bind(this, &ItemPropertiesDialog::ZoomPlusItem);
    ui::Find<ui::Button>(*this, "Smaller")->onClick += Bind(this, &ItemPropertiesDialog::ZoomMinusItem);
}

void ItemPropertiesDialog::Show(const Ref<ItemController>& itemController) {
    Dialog::Show();
    item = itemController;
    itemData = item->itemData;
    userItemId = itemData->userItemId;

    sellContainer->SetVisible(!IsCollectionItem());
    zoomContainer->SetVisible(itemData->itemTypeString == "decorative");
    SetBgWidth();
    // Half the popup's height plus the arrow: a popup 100 high gets an offset of -60. SetBgWidth
    // runs earlier, so the popup has its final width when it is placed.
    const Vec2 hanging{0, -GetObject().GetComponent<ui::Widget>()->GetHeight() / 2 - ARROW_HEIGHT};
    PlacePopup(GetObject(), Vec2(item->GetObject().GetPosition()) + POPUP_OFFSET, hanging);
}

void ItemPropertiesDialog::SetBgWidth() {
    buttonsTable->Reposition();
    GetObject().GetComponent<ui::Widget>()->SetWidth(buttonsTable->GetWidth());
}

bool ItemPropertiesDialog::IsCollectionItem() const {
    // An Easter item counts only while enableEaster is on; otherwise it gets the Sell button and
    // the choice of the inventory.
    return itemData->isTypeCollect || (itemData->isTypeEasterCollect && DataManager::Config().enableEaster);
}

bool ItemPropertiesDialog::IsLastPerch() const {
    // With one perch in the cage a standable item gives true, with two it gives false. Other items
    // give false without a count.
    return itemData->isStandable && gameScene()->GetStandableItemCount() < 2;
}

void ItemPropertiesDialog::SellItem() {
    if (!item) return;
    DialogManager::GetInstance().ShowAlertDialog(
        {.description = Util::Substitute(StringsConstants::sellItemMessage, itemData->sellPriceCoins),
         .okLblText = StringsConstants::sell,
         .cancelLblText = StringsConstants::cancel,
         .okBtnClick = Bind(this, &ItemPropertiesDialog::ConfirmSale),
         .cancelBtnClick = Bind(&DialogManager::HideAlertDialog)});
}

void ItemPropertiesDialog::ConfirmSale() {
    Hide();
    DialogManager::HideAlertDialog();
    if (IsLastPerch()) return Util::ShowToastMassage(StringsConstants::stickCount);
    DialogManager::GetInstance().ShowLoadingScreen();
    // The callback holds its own pointer to the sold item's data, because another Show may replace
    // itemData before the answer arrives.
    HttpClientManager::GetInstance().SellItem(userItemId, NewRequest(this, [sold = itemData] { RemovingItem(sold); }));
}

void ItemPropertiesDialog::Move() {
    if (IsCollectionItem()) return InitItemSwitch();
    DialogManager::GetInstance().ShowAlertDialog({.title = StringsConstants::move_item,
                                                  .description = StringsConstants::MOVE_ITEM,
                                                  .okLblText = StringsConstants::INVENTORY,
                                                  .cancelLblText = StringsConstants::OTHER_CAGE,
                                                  .isCloseBtnExists = true,
                                                  .okBtnClick = Bind(this, &ItemPropertiesDialog::MoveItemToInventory),
                                                  .cancelBtnClick = Bind(this, &ItemPropertiesDialog::InitItemSwitch),
                                                  .greenCancel = true});
}

void ItemPropertiesDialog::MoveItemToInventory() {
    DialogManager::HideAlertDialog();
    if (IsLastPerch()) {
        Hide();
        return Util::ShowToastMassage(StringsConstants::stickCountForInventory);
    }
    InventoryManager& inventory = InventoryManager::GetInstance();
    // With a limit of 20, the 20th item is still accepted and the 21st refused. This refusal
    // leaves the popup open, unlike the one for the last perch.
    if (std::ssize(inventory.itemsList) >= DataManager::User().userInventoryItemsLimit) {
        return Util::ShowToastMassage(StringsConstants::INVENTORY_LIMITATION);
    }
    Hide();
    // Birds are sent off only after both checks, so a refused move leaves them where they are.
    if (item) ScareBirdsOff(item);
    DialogManager::GetInstance().ShowLoadingScreen();
    inventory.addItemToInventory(itemData);
}

void ItemPropertiesDialog::InitItemSwitch() {
    DialogManager::HideAlertDialog();
    Hide();
    gameScene()->cagesSwitchDialogScript->ShowForMove();
}

void ItemPropertiesDialog::FlipItem() {
    if (item) item->TurnRound();
}

void ItemPropertiesDialog::Zoom(float step) {
    if (!item) return;
    // The size is read from y, because x also carries the isFlipped factor.
    const float scale = RoundToHundredths(item->GetObject().GetLocalScale().y + step);
    // Only the limit in the direction of the step counts: from 1.4 a step up gives 1.6 and is
    // refused, but an item already at 1.6 can still step down to 1.4.
    if (step > 0 ? scale > ZOOM_MAX_SCALE : scale < ZOOM_MIN_SCALE) return;
    itemData->zoomValue = RoundToHundredths(itemData->zoomValue + step);
    item->GetObject().SetLocalScale({itemData->isFlipped * scale, scale});
    item->isPositionChanged = true;
}

}  // namespace nestvale
