#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/Records.h"
#include "engine/Texture.h"
#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class BirdData;
class DotItem;
class FlingerItem;
class FlingerItemData;
class ItemData;
class ShopBirdData;
class ShopGoodData;
class ShopItemData;

/// The shop: a menu of categories, and the content of one of them as an endless row of cards. However long a view is,
/// the row is a pool of ten cards at most; one that has left the screen moves to the other end and shows the next good.
/// ShopDialogCards.cpp keeps that row, and ShopDialogTaps.cpp decides what a tap on a card leads to.
class ShopDialog final : public Dialog {
public:
    enum class ShopMode { menu, content };

    static constexpr int poolSize = 10;
    static constexpr int dotMaxCount = 20;
    static constexpr int defaultItemsPerDot = 10;

    ShopMode CurrentMode = ShopMode::menu;
    /// The view that is shown, or was last: one of ShopDataManager's keys.
    std::string curCategory;
    /// The "new goods" badge.
    Ref<GameObject> featuredIcon;
    /// From left to right. The cards show consecutive goods, the first good following the last.
    std::vector<Ref<FlingerItem>> itemsPool;

    void Show() override;
    void Hide() override;

    /// Call it after Show. `id` names a bird or an item to bring into view; without one the view opens where it was
    /// left.
    void ShowShopView(const std::string& category, const std::string& id = {});
    void SetInventoryBirds();
    void SetInventoryItems();
    void SetInventoryWishes();
    void BackToMenuPanel();
    void ShowShopMenuPanel();
    void HideShopMenuPanel();
    /// Builds the open view anew, after the cage's packs have been reloaded.
    void UpdateObjects();
    /// Builds the cards of the goods that it holds anew.
    void RefreshShopView();
    /// Once a second.
    void UpdateWishTimer();

    /// The stored good whose card was tapped last has left the inventory or the wish list.
    void RemoveItem(bool afterSell);
    void RemoveBird(bool afterSell);

    /// The shop is deaf while a purchase dialog lies over it; that dialog's Hide gives the touches back.
    void EnableShopTouches();
    void DisableShopTouches();

    /// Has the server unlock a good ahead of its level, if the player has the feathers that this takes.
    void UnlockGoods(const FlingerItemData& data);

    // What the cards report
    void InitFlingerClick(FlingerItem& flingerItem, const TexturePtr& image);
    void ItemIsInvisible();

private:
    void OnAdded() override;
    void Update() override;
    void BindButtons();
    void ShowInventory();
    void SwitchTo(const char* category);
    bool ShowsWishes() const;
    void ShowMoney();
    void SetShopTitle(const std::string& category);
    void ShowStoredCount();
    void SetCapacity(int curCount, const std::string& category);
    void showInventoryWishTime();
    void OnStoredGoodLeft(bool afterSell);
    void HideOtherDialogs();

    // The row of cards
    void InitShopView(const Records<FlingerItemData>& list, const std::string& id);
    void ClearShopView();
    void CreateShopItems(const std::string& id);
    int FindStartIndex(const std::string& id) const;
    void ScrollPast(int cardCount);
    void FillCard(FlingerItem& card, int dataIndex);
    void FillPool(int firstIndex);
    void SaveResumePosition();
    bool IsInView(const FlingerItem& card) const;
    bool NeedsCardAhead() const;
    void RecycleCard();
    void RemoveInventoryItem();
    int GetGoodsCount() const { return static_cast<int>(dataList.size()); }

    // Its paging dots
    void UpdatePaging();
    void CreatePagingDots(int dotsCount);
    void InitDotClick(int index);
    void SelectDotOf(int dataIndex);

    // Taps
    void OnShopItemTapped(const std::shared_ptr<ShopItemData>& item, const TexturePtr& image);
    void OnShopBirdTapped(const std::shared_ptr<ShopBirdData>& bird, const TexturePtr& image);
    void OnStoredBirdTapped(const std::shared_ptr<BirdData>& bird);
    void OnStoredItemTapped(const std::shared_ptr<ItemData>& item);
    bool CheckCanBuy(const ShopGoodData& good) const;
    void ShowOverShop(Dialog& purchase);

    Ref<ui::Widget> shopMenuPanel, shopContentPanel, awning, inventoryToggles, wishTime;
    Ref<ui::Label> shopTitle, capacity, wishTimerLabel, emptyItemsLabel, shopPanelCoinLabel, shopPanelFeatherLabel;
    Ref<ui::Toggle> birdToggle, itemToggle, wishToggle;
    Ref<ui::ScrollView> shopDraggablePanel;
    Ref<ui::Grid> uiGrid, dotsGridView;

    Records<FlingerItemData> dataList;
    Ref<FlingerItem> currentInventoryItem;
    int curItemsStartIndex = 0;
    /// The cards that have left the view in a row, with the sign of the direction.
    int invisibleCount = 0;
    /// No card is recycled until the player has moved the row.
    bool skipItemIsInvisibleCall = true;

    std::vector<Ref<DotItem>> pagingDots;
    int itemsPerDot = defaultItemsPerDot;
};

}  // namespace nestvale
