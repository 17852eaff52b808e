/*
 * Switches the shop between its menu and the view of one category, and keeps the titles, counts
 * and money around the cards up to date. CurrentMode tells which of the two panels is up, and
 * curCategory which view was chosen last. Every view, from the catalogue or the inventory, opens
 * through ShowShopView, which clears the old cards, fetches the list by its key and then sets the
 * title and the count. Goods that leave the inventory come in through RemoveItem or RemoveBird and
 * end in the same refresh.
 */
#include "screens/shop/ShopDialog.h"

#include "data/DataManager.h"
#include "data/ItemData.h"
#include "engine/Collider.h"
#include "engine/ui/Widgets.h"
#include "rules/InventoryManager.h"
#include "rules/ShopDataManager.h"
#include "rules/WhishListManager.h"
#include "screens/breeding/BirdBuyDialog.h"
#include "screens/shop/FlingerItem.h"
#include "screens/shop/ItemBuyDialog.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

struct Category {
    const char* button;
    const char* key;
    // A reference and not a copy, so the table follows the string if its text is assigned again
    // after startup.
    const std::string& title;
};

const Category CATALOGUE[] = {
    {"Featured", ShopDataManager::CATEGORY_NEW, StringsConstants::FEATURED},
    {"Birds", ShopDataManager::CATEGORY_BIRDS, StringsConstants::BIRDS},
    {"Decorations", ShopDataManager::CATEGORY_DECORATIVE, StringsConstants::DECORATIONS},
    {"Accessories", ShopDataManager::CATEGORY_INTERRACTION, StringsConstants::ACCESSORIES},
    {"Themes", ShopDataManager::CATEGORY_THEME, StringsConstants::THEME},
};

bool IsStoredView(const std::string& category) {
    // Stored views are told from the catalogue by the prefix of their key. The key of a new one
    // must begin with it too, or the view would get the awning and lose the tabs.
    return category.starts_with(ShopDataManager::CATEGORY_INVENTORY);
}

int GetLimit(const std::string& category) {
    if (category == ShopDataManager::INVENTORY_ITEMS) return DataManager::User().userInventoryItemsLimit;
    if (category == ShopDataManager::INVENTORY_WISHES) return DataManager::Config().wishlistItemsLimit;
    // Also the answer for catalogue views, where it goes unseen: their count is 0, which hides the
    // label.
    return DataManager::User().userInventoryBirdsLimit;
}

}  // namespace

void ShopDialog::OnAdded() {
    ui::Find(*this, "Title", shopTitle);
    ui::Find(*this, "Coins/Caption", shopPanelCoinLabel);
    ui::Find(*this, "Feathers/Caption", shopPanelFeatherLabel);
    ui::Find(*this, "Menu", shopMenuPanel);
    ui::Find(*this, "FeaturedBadge", featuredIcon);
    ui::Find(*this, "Goods", shopContentPanel);
    ui::Find(*this, "Awning", awning);
    ui::Find(*this, "StoredTabs", inventoryToggles);
    ui::Find(*this, "StoredBirds", birdToggle);
    ui::Find(*this, "StoredItems", itemToggle);
    ui::Find(*this, "Wishes", wishToggle);
    ui::Find(*this, "Capacity", capacity);
    ui::Find(*this, "WishTime", wishTime);
    ui::Find(*this, "WishTimer", wishTimerLabel);
    ui::Find(*this, "Empty", emptyItemsLabel);
    ui::Find(*this, "Row", shopDraggablePanel);
    ui::Find(*this, "Cards", uiGrid);
    ui::Find(*this, "Dots", dotsGridView);
    BindButtons();
}

void ShopDialog::BindButtons() {
    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &ShopDialog::Hide);
    ui::Find<ui::Button>(*this, "Back")->onClick += Bind(this, &ShopDialog::BackToMenuPanel);
    for (const Category& category : CATALOGUE) {
        ui::Find<ui::Button>(shopMenuPanel, category.button)->onClick +=
            Bind(this, [this, key = category.key] { ShowShopView(key); });
    }
    ui::Find<ui::Button>(shopMenuPanel, "Inventory")->onClick += Bind(this, &ShopDialog::ShowInventory);
    birdToggle->onClick += Bind(this, &ShopDialog::SetInventoryBirds);
    itemToggle->onClick += Bind(this, &ShopDialog::SetInventoryItems);
    wishToggle->onClick += Bind(this, &ShopDialog::SetInventoryWishes);
    shopDraggablePanel->onDragStarted += Bind(this, [this] { skipItemIsInvisibleCall = false; });
}

void ShopDialog::Show() {
    Dialog::Show();
    ShowMoney();
}

void ShopDialog::Hide() {
    // Goes first, while the content may still be up, so that its position is saved. It also means
    // that the shop is back at its menu when it is opened again.
    BackToMenuPanel();
    Dialog::Hide();
}

void ShopDialog::ShowMoney() {
    shopPanelCoinLabel->SetText(std::to_string(DataManager::User().coin));
    shopPanelFeatherLabel->SetText(std::to_string(DataManager::User().feather));
}

void ShopDialog::ShowShopMenuPanel() {
    CurrentMode = ShopMode::menu;
    shopMenuPanel->SetVisible(true);
    shopTitle->SetText(StringsConstants::shop);
}

void ShopDialog::HideShopMenuPanel() {
    shopMenuPanel->SetVisible(false);
}

void ShopDialog::BackToMenuPanel() {
    // Has to precede ShowShopMenuPanel, which sets the mode to menu and would make this test fail.
    // A call from the menu saves nothing.
    if (CurrentMode == ShopMode::content) SaveResumePosition();
    shopContentPanel->SetVisible(false);
    ShowShopMenuPanel();
}

void ShopDialog::ShowShopView(const std::string& category, const std::string& id) {
    // The argument may be curCategory itself, as in UpdateObjects. Nothing here may change that
    // field before the last use of category.
    curCategory = category;
    CurrentMode = ShopMode::content;
    ClearShopView();
    const ShopDataManager::Goods* list = ShopDataManager::GetInstance().GetList(category);
    // A key without a list closes the shop instead of showing an empty panel.
    if (!list) return Hide();

    HideShopMenuPanel();
    shopContentPanel->SetVisible(true);
    InitShopView(*list, id);
    SetShopTitle(category);
    // Comes after InitShopView, because for the stored birds it counts dataList, the goods of the
    // current view.
    ShowStoredCount();
}

void ShopDialog::ShowInventory() {
    ShowShopView(ShopDataManager::INVENTORY_BIRDS);
    birdToggle->SetOn(true);
    // With the feature switched off, the tab remains for a player who still has wishes, so that
    // they can be reached.
    wishToggle->SetVisible(DataManager::Config().whishlistFeatureEnabled == 1 ||
                           WhishListManager::GetInstance().GetWishesCount() > 0);
}

void ShopDialog::SetInventoryBirds() {
    SwitchTo(ShopDataManager::INVENTORY_BIRDS);
}

void ShopDialog::SetInventoryItems() {
    SwitchTo(ShopDataManager::INVENTORY_ITEMS);
}

void ShopDialog::SetInventoryWishes() {
    SwitchTo(ShopDataManager::INVENTORY_WISHES);
}

void ShopDialog::SwitchTo(const char* category) {
    // Compares the text, as curCategory is a std::string. Choosing the tab that is already open
    // does nothing, which spares a rebuild of the cards.
    if (curCategory != category) ShowShopView(category);
}

bool ShopDialog::ShowsWishes() const {
    return curCategory == ShopDataManager::INVENTORY_WISHES;
}

void ShopDialog::SetShopTitle(const std::string& category) {
    inventoryToggles->SetVisible(IsStoredView(category));
    awning->SetVisible(!IsStoredView(category));
    if (IsStoredView(category)) shopTitle->SetText(StringsConstants::INVENTORY);
    // No row matches a stored view, whose title was set above.
    for (const Category& known : CATALOGUE) {
        if (category == known.key) shopTitle->SetText(known.title);
    }
    if (category == ShopDataManager::CATEGORY_NEW) ShopDataManager::UpdateFeaturedBadges();
}

void ShopDialog::ShowStoredCount() {
    int count = IsStoredView(curCategory) ? GetGoodsCount() : 0;
    // The items are counted from the inventory, not from the cards, since one card may stand for
    // several: three items of one kind make one card but count as 3 against the limit.
    if (curCategory == ShopDataManager::INVENTORY_ITEMS) count = std::ssize(InventoryManager::GetInstance().itemsList);
    if (ShowsWishes()) count = WhishListManager::GetInstance().GetWishesCount();
    SetCapacity(count, curCategory);

    // Hidden first, so that leaving the wishes, or losing the last one, takes the timer away.
    wishTime->SetVisible(false);
    if (ShowsWishes() && count > 0) showInventoryWishTime();
}

void ShopDialog::SetCapacity(int curCount, const std::string& category) {
    capacity->SetVisible(curCount > 0);
    capacity->SetText(Util::Substitute(StringsConstants::CAPACITY, curCount, GetLimit(category)));
}

void ShopDialog::showInventoryWishTime() {
    wishTime->SetVisible(true);
    UpdateWishTimer();
}

void ShopDialog::UpdateWishTimer() {
    // With an end at 1000 and a server time of 940, 60 seconds are shown. From 1000 on the rest is
    // 0 or less and the code below runs.
    const std::int64_t remaining = DataManager::Config().wishFeatureTime - DataManager::User().serverTime;
    if (remaining > 0) return wishTimerLabel->SetText(Util::convertTimeInSecondsToString(remaining));

    wishTime->SetVisible(false);
    // The pool may hold cards of another view, whose prices must keep their text.
    if (CurrentMode != ShopMode::content || !ShowsWishes()) return;
    for (const Ref<FlingerItem>& card : itemsPool) card->price->SetText(StringsConstants::USE);
}

void ShopDialog::RemoveItem(bool afterSell) {
    if (currentInventoryItem && curCategory == ShopDataManager::INVENTORY_ITEMS) {
        InventoryManager& inventory = InventoryManager::GetInstance();
        // The cast has no check at run time. It relies on the test above, since the cards of this
        // view hold ItemData.
        const auto item = std::static_pointer_cast<ItemData>(currentInventoryItem->flingerItemData);
        // Must come before the lookup, which could otherwise find the very item that is leaving.
        inventory.RemoveItemFromMap(item);
        // One card stands for all items of a kind, so it stays for the next of them.
        if (const auto next = inventory.GetFirstItemDataByItemId(item->itemId)) {
            // Card and list change together, so the slot shows the next item when it is drawn
            // again. With two of a kind, the first one's leaving keeps the card and the length of
            // dataList.
            dataList.at(currentInventoryItem->itemDataIndex) = next;
            currentInventoryItem->InitFlingerItem(next);
            currentInventoryItem = nullptr;
        }
    }
    OnStoredGoodLeft(afterSell);
}

void ShopDialog::RemoveBird(bool afterSell) {
    OnStoredGoodLeft(afterSell);
}

void ShopDialog::OnStoredGoodLeft(bool afterSell) {
    // Precedes the count, which for birds is the length of the list.
    RemoveInventoryItem();
    ShowStoredCount();
    if (afterSell) ShowMoney();
}

void ShopDialog::UpdateObjects() {
    // No view has been chosen yet while the key is empty, and a closed shop has nothing to
    // rebuild.
    if (curCategory.empty() || !IsOpen) return;
    ShowShopView(curCategory);
    // A purchase dialog or an alert may still refer to a good from before the rebuild, so those
    // are closed as well.
    HideOtherDialogs();
}

void ShopDialog::HideOtherDialogs() {
    DialogManager::HideAlertDialog();
    if (gameScene()->birdBuyDialogScript->IsOpen) gameScene()->birdBuyDialogScript->Hide();
    if (gameScene()->itemBuyDialogScript->IsOpen) gameScene()->itemBuyDialogScript->Hide();
}

void ShopDialog::EnableShopTouches() {
    EnableColliders();
}

void ShopDialog::DisableShopTouches() {
    ui::SetColliders(*this, false);
    GetObject().GetComponent<BoxCollider>()->SetEnabled(false);
}

}  // namespace nestvale
