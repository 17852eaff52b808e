/*
 * Fills one card of the shop, which can hold a good for sale or something the player owns.
 * InitFlingerItem blanks the card and lets the type of the data choose which Show method fills it.
 * Those share ShowOffer for goods and ShowStoredLook for possessions, and both set the button
 * through ShowAction. The dialog's current category also counts: it affects locks and switches
 * stored things to their wish look. Taps go back to the dialog, while adding a wish is handled
 * here.
 */
#include "screens/shop/FlingerItem.h"

#include "creature/OptimalSpineManager.h"
#include "data/BirdData.h"
#include "data/BirdProperties.h"
#include "data/DataManager.h"
#include "data/ItemData.h"
#include "data/ShopBirdData.h"
#include "data/ShopItemData.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "rules/InventoryManager.h"
#include "rules/ShopDataManager.h"
#include "rules/WhishListManager.h"
#include "screens/DownloadedPicture.h"
#include "screens/shop/ShopDialog.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

constexpr const char* BUY_LOOK = "button_green";
constexpr const char* USE_LOOK = "button_blue";
constexpr const char* CURRENT_LOOK = "button_wood";

constexpr const char* defaultTitleColor = "ink";
constexpr const char* christmasTitleColor = "red-dark";

bool IsCurrentTheme(const ShopItemData& item) {
    return item.ItemId == DataManager::User().currentTheme;
}

}  // namespace

bool FlingerItem::IsLocked(const ShopGoodData& good, const std::string& category) {
    // Price is the coin price, so a good sold for feathers also passes here when its coin price is
    // 0. Outside this category the level decides: a good of level 5 opens at level 5, not after
    // it.
    if (category == ShopDataManager::CATEGORY_NEW && good.Price == 0) return false;
    return DataManager::User().level < good.Level;
}

FlingerItem::FlingerItem(const Ref<ShopDialog>& shopDialog) : shopDialog(shopDialog) {}

void FlingerItem::OnAdded() {
    panel = GetObject().GetComponent<ui::Button>();
    scrollPanel = GetObject().GetComponentInParents<ui::ScrollView>();
    ui::Find(*this, "Name", title);
    ui::Find(*this, "Picture", image);
    ui::Find(*this, "Gender", gender);
    ui::Find(*this, "Special", specialIcon);
    ui::Find(*this, "New", newIcon);
    ui::Find(*this, "Animated", isAnimated);
    ui::Find(*this, "Holly", christmasLeaf);
    ui::Find(*this, "Counter", counterBg);
    ui::Find(*this, "Counter/Caption", counterLabel);
    ui::Find(*this, "Sale", salesContainer);
    ui::Find(*this, "Sale/Caption", salesLabel);
    ui::Find(*this, "Lock", unlockLayout);
    ui::Find(*this, "Lock/Caption", unlockLabel);
    ui::Find(*this, "Returns", itemPropertiesContainer);
    ui::Find(*this, "SellsFor/Caption", sellsForLabel);
    ui::Find(*this, "Exp/Caption", expLabel);
    ui::Find(*this, "WishList", wishListContainer);
    ui::Find(*this, "Wish", addToWishListBtn);
    ui::Find(*this, "Buy", buyBtn);
    ui::Find(*this, "Buy/Caption", price);
    ui::Find(*this, "Buy/Icon", priceImg);

    // The whole card and its button do the same thing; the dialog decides what a tap means.
    panel->onClick += Bind(this, &FlingerItem::OnTapped);
    buyBtn->onClick += Bind(this, &FlingerItem::OnTapped);
    addToWishListBtn->onClick += Bind(this, &FlingerItem::AddToWishList);
}

void FlingerItem::InitFlingerItem(const std::shared_ptr<FlingerItemData>& data) {
    flingerItemData = data;
    // A card may have shown something else before, and the methods below switch on just the parts
    // they need. With null data each cast gives null and the card stays blank.
    Blank();
    if (const auto* item = dynamic_cast<const ShopItemData*>(data.get())) ShowShopItem(*item);
    if (const auto* bird = dynamic_cast<const ShopBirdData*>(data.get())) ShowShopBird(*bird);
    if (const auto* item = dynamic_cast<const ItemData*>(data.get())) ShowStoredItem(*item);
    if (const auto* bird = dynamic_cast<const BirdData*>(data.get())) ShowStoredBird(*bird);
    // Switches the container around the wish button. The button's own visibility was settled above
    // for this item, so both have to be on for it to show.
    DataManager::Config().whishlistFeatureEnabled == 1 ? EnableWishListFeature() : DisableWishListFeature();
}

void FlingerItem::EnableWishListFeature() {
    wishListContainer->SetVisible(true);
}

void FlingerItem::DisableWishListFeature() {
    wishListContainer->SetVisible(false);
}

void FlingerItem::InitImageLoad(const FlingerItemData& data) {
    DownloadedPicture::Show(*image, data.Url, data.Path);
}

// The buy button and its caption are not in the list because each way of filling the card sets or
// hides the button itself.
void FlingerItem::Blank() {
    for (const Ref<ui::Widget>& part :
         std::initializer_list<Ref<ui::Widget>>{gender, specialIcon, newIcon, isAnimated, counterBg, salesContainer,
                                                unlockLayout, itemPropertiesContainer, addToWishListBtn}) {
        part->SetVisible(false);
    }
    SetWishLook(false);
    DownloadedPicture::Clear(*image);
    // Clearing the picture does not cover objects placed under the image, so these are removed as
    // well.
    image->GetObject().DestroyChildren();
}

void FlingerItem::ShowShopItem(const ShopItemData& item) {
    title->SetText(item.Name);
    isAnimated->SetVisible(item.IsAnimated);
    // Goes first, because the lines below correct what it sets: a theme has no returns to show,
    // and an owned one drops its lock and sale.
    ShowOffer(item);
    if (item.IsTheme()) {
        itemPropertiesContainer->SetVisible(false);
        if (item.HasItem) ShowOwnedTheme(item);
    } else {
        addToWishListBtn->SetVisible(WhishListManager::GetInstance().CanAddItem(item.ItemId));
    }
    // A free theme in use reads as current even when HasItem is not set, instead of as free.
    // ShowAction also brings the button back if the lock had hidden it.
    const bool isFree = item.Price == 0 && item.BuyPriceFeather == 0;
    if (isFree && IsCurrentTheme(item)) ShowAction(StringsConstants::CURRENT, CURRENT_LOOK);
}

void FlingerItem::ShowShopBird(const ShopBirdData& bird) {
    title->SetText(bird.Title);
    ShowOffer(bird);
    addToWishListBtn->SetVisible(WhishListManager::GetInstance().CanAddBird(bird.BirdId));
}

void FlingerItem::ShowOffer(const ShopGoodData& good) {
    InitImageLoad(good);
    specialIcon->SetVisible(good.IsSpecial);
    newIcon->SetVisible(good.IsNew);
    salesContainer->SetVisible(good.UnderSale());
    salesLabel->SetText(std::to_string(good.SalePercent) + "%");
    sellsForLabel->SetText(std::to_string(good.SellPriceCoins));
    expLabel->SetText(std::to_string(good.BuyExp));

    // The same good can be locked in one category and open in another, so the card has to be
    // filled again when the category changes.
    const bool isLocked = IsLocked(good, shopDialog->curCategory);
    unlockLayout->SetVisible(isLocked);
    itemPropertiesContainer->SetVisible(!isLocked);
    if (isLocked) {
        unlockLabel->SetText(StringsConstants::UNLOCKS_AT + " " + std::to_string(good.Level));
        buyBtn->SetVisible(false);
    } else if (good.Price == 0 && good.BuyPriceFeather == 0) {
        ShowAction(StringsConstants::FREE, BUY_LOOK);
    } else {
        ShowAction(std::to_string(good.SalePrice()), BUY_LOOK);
        priceImg->SetSprite(good.Price > 0 ? COIN_IMG : FEATHER_IMG);
        // Must follow ShowAction, which hides the icon for captions that are not prices.
        priceImg->SetVisible(true);
    }
}

void FlingerItem::ShowOwnedTheme(const ShopItemData& theme) {
    // Undoes what ShowOffer set: level and discount no longer matter for a theme the player has.
    unlockLayout->SetVisible(false);
    salesContainer->SetVisible(false);
    if (IsCurrentTheme(theme)) return ShowAction(StringsConstants::CURRENT, CURRENT_LOOK);
    ShowAction(StringsConstants::USE, USE_LOOK);
}

void FlingerItem::ShowStoredBird(const BirdData& bird) {
    title->SetText(bird.name);
    gender->SetSprite(bird.gender == BirdData::male ? "boy" : "girl");
    gender->SetVisible(true);
    ShowStoredLook();
    // A stored bird is drawn from its species, colours and egg type, where the other kinds of card
    // load a picture.
    OptimalSpineManager::GetInstance().LoadOptimal(bird.specie, {bird.colours, bird.eggType}, image, false, 1);
}

void FlingerItem::ShowStoredItem(const ItemData& item) {
    title->SetText(item.name);
    // The wish list shows what is wanted, so the number owned is left out there. The label is
    // filled anyway, out of sight.
    counterBg->SetVisible(!IsInWishView());
    counterLabel->SetText(std::to_string(InventoryManager::GetInstance().getItemsCountByItemId(item.itemId)));
    ShowStoredLook();
    InitImageLoad(item);
}

void FlingerItem::ShowStoredLook() {
    // Both conditions are needed: among the wishes but outside the wish period, the card looks and
    // acts like a plain stored one.
    const bool isWaiting = IsInWishView() && WhishListManager::IsWishPeriodRunning();
    SetWishLook(isWaiting);
    ShowAction(isWaiting ? StringsConstants::REMOVE : StringsConstants::USE, USE_LOOK);
}

// Resets icon, look and visibility together, so nothing remains from an earlier call on the same
// card. A caller that wants the price icon switches it on afterwards.
void FlingerItem::ShowAction(const std::string& caption, const char* look) {
    price->SetText(caption);
    priceImg->SetVisible(false);
    buyBtn->SetSprite(look);
    buyBtn->SetVisible(true);
}

void FlingerItem::SetWishLook(bool isWish) {
    panel->SetSprite(isWish ? WISHLIST_ITEM_BG : SHOP_ITEM_BG);
    christmasLeaf->SetVisible(isWish);
    // The theme has to define both colour names, since value() throws when there is no colour to
    // return.
    title->color = ui::Theme::Get().FindColor(isWish ? christmasTitleColor : defaultTitleColor).value();
}

bool FlingerItem::IsInWishView() const {
    return shopDialog->curCategory == ShopDataManager::INVENTORY_WISHES;
}

bool FlingerItem::verifyVisibility() const {
    return scrollPanel->IsInView(*image);
}

void FlingerItem::CheckVisibilty() {
    // Acts on a change only, so it can be called often while the row scrolls.
    if (verifyVisibility() == isItemVisible) return;
    isItemVisible = !isItemVisible;
    // The dialog hears of a card that leaves the view while the row is still moving by momentum,
    // but not of one that enters or of a change at rest.
    if (!isItemVisible && scrollPanel->GetMomentum() != 0) shopDialog->ItemIsInvisible();
}

void FlingerItem::OnTapped() {
    shopDialog->InitFlingerClick(*this, image->texture);
}

void FlingerItem::AddToWishList() {
    WhishListManager& wishes = WhishListManager::GetInstance();
    // The limit itself is already full: with a limit of 10, the tenth wish is accepted and the
    // eleventh refused.
    if (wishes.GetWishesCount() >= DataManager::Config().wishlistItemsLimit) {
        return Util::ShowToastMassage(StringsConstants::INVENTORY_WISH_LIMIT);
    }
    // At most one of these casts fits. They share ownership of the card's data instead of copying
    // it.
    if (const auto bird = std::dynamic_pointer_cast<ShopBirdData>(flingerItemData)) wishes.addBirdToWishList(bird);
    if (const auto item = std::dynamic_pointer_cast<ShopItemData>(flingerItemData)) wishes.addItemToWishList(item);
    // Hidden at once, so a second tap on this card cannot add the same wish again.
    addToWishListBtn->SetVisible(false);
}

}  // namespace nestvale
