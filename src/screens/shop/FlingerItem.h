#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

class BirdData;
class FlingerItemData;
class ItemData;
class ShopBirdData;
class ShopDialog;
class ShopGoodData;
class ShopItemData;

/// One card of the shop: a good of the catalogue, or a stored or wished one. The shop refills a card as the row
/// scrolls, so every filling starts from a blank card.
class FlingerItem final : public Component {
public:
    static constexpr const char* COIN_IMG = "coin";
    static constexpr const char* FEATHER_IMG = "feather";
    static constexpr const char* SHOP_ITEM_BG = "shop_item_bg";
    static constexpr const char* WISHLIST_ITEM_BG = "shop_item_bg_wishList";

    /// Whether the player's level is too low. In the featured view, goods that cost no coins are open to everyone.
    static bool IsLocked(const ShopGoodData& good, const std::string& category);

    explicit FlingerItem(const Ref<ShopDialog>& shopDialog);

    std::shared_ptr<FlingerItemData> flingerItemData;
    /// The good's place in the view.
    int itemDataIndex = 0;
    Ref<ui::Button> panel;
    /// The button's caption: the price, or what a tap does.
    Ref<ui::Label> price;

    void InitFlingerItem(const std::shared_ptr<FlingerItemData>& data);
    /// Shows that good's picture, and changes nothing else.
    void SetGoalItemImage(const FlingerItemData& data) { InitImageLoad(data); }
    void EnableWishListFeature();
    void DisableWishListFeature();
    /// Whether some of the picture is inside the row's window.
    bool verifyVisibility() const;

private:
    void OnAdded() override;
    void Start() override { isItemVisible = verifyVisibility(); }
    void Update() override { CheckVisibilty(); }
    void CheckVisibilty();
    void OnTapped();
    void AddToWishList();

    void Blank();
    void InitImageLoad(const FlingerItemData& data);
    void ShowShopItem(const ShopItemData& item);
    void ShowShopBird(const ShopBirdData& bird);
    void ShowOffer(const ShopGoodData& good);
    void ShowOwnedTheme(const ShopItemData& theme);
    void ShowStoredBird(const BirdData& bird);
    void ShowStoredItem(const ItemData& item);
    void ShowStoredLook();
    void ShowAction(const std::string& caption, const char* look);
    void SetWishLook(bool isWish);
    bool IsInWishView() const;

    Ref<ShopDialog> shopDialog;
    Ref<ui::ScrollView> scrollPanel;
    Ref<ui::Label> title, salesLabel, unlockLabel, sellsForLabel, expLabel, counterLabel;
    Ref<ui::Sprite> priceImg, gender;
    Ref<ui::Widget> specialIcon, newIcon, isAnimated, christmasLeaf, counterBg;
    Ref<ui::Widget> unlockLayout, itemPropertiesContainer, salesContainer, wishListContainer;
    Ref<ui::Picture> image;
    Ref<ui::Button> buyBtn, addToWishListBtn;

    bool isItemVisible = true;
};

}  // namespace nestvale
