/*
 * Decides what a tap on a card leads to, by the type of its good. Goods on sale pass the checks
 * for lock, purse and bird limit and open a purchase dialog; stored birds and items are sold or
 * taken out through InventoryManager or WhishListManager, mostly after an alert has asked which.
 * InitFlingerClick remembers the tapped stored card in currentInventoryItem, which
 * RemoveInventoryItem reads and clears. UnlockGoods stands apart and asks the server to unlock a
 * good for feathers.
 */
#include "data/BirdData.h"
#include "data/DataManager.h"
#include "data/ItemData.h"
#include "data/ShopBirdData.h"
#include "data/ShopItemData.h"
#include "engine/ui/Label.h"
#include "rules/InventoryManager.h"
#include "rules/UnlockedGoodsManager.h"
#include "rules/WhishListManager.h"
#include "screens/breeding/BirdBuyDialog.h"
#include "screens/shop/FlingerItem.h"
#include "screens/shop/ItemBuyDialog.h"
#include "screens/shop/ShopDialog.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/input/InputController.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

int GetBirdsOnScreen() {
    return static_cast<int>(DataManager::GetInstanse().birdObjects.size());
}

void ToastBirdLimit(const std::string& format) {
    Util::ShowToastMassage(Util::Substitute(format, Constants::BIRD_MAX_COUNT));
}

/// An alert's button that closes the alert and hands a stored good to its manager.
template <typename Manager, typename Good>
Action Choice(void (Manager::*operation)(std::shared_ptr<Good>), const std::shared_ptr<Good>& good) {
    // Captures the pointer by value, so that the good outlives its card and list entry until a
    // button is pressed.
    return Unowned([operation, good] {
        DialogManager::HideAlertDialog();
        (Manager::GetInstance().*operation)(good);
    });
}

void AskToSellOr(const std::string& title, const std::string& question, const std::string& takeLabel, Action sell,
                 Action take) {
    // Selling sits on the OK button and taking on the cancel button, so neither leaves things as
    // they are; for that the alert needs its close button.
    DialogManager::GetInstance().ShowAlertDialog({.title = title,
                                                  .description = question,
                                                  .okLblText = StringsConstants::sell,
                                                  .cancelLblText = takeLabel,
                                                  .isCloseBtnExists = true,
                                                  .okBtnClick = std::move(sell),
                                                  .cancelBtnClick = std::move(take),
                                                  .greenCancel = true});
}

void AskSellOrMove(const std::string& name, int sellPriceCoins, Action sell, Action move) {
    AskToSellOr(StringsConstants::INVENTORY_SELL_OR_MOVE_TITLE,
                Util::Substitute(StringsConstants::INVENTORY_SELL_OR_MOVE_DESC, name, sellPriceCoins),
                StringsConstants::move, std::move(sell), std::move(move));
}

void AskSellOrGet(const std::string& name, Action sell, Action get) {
    AskToSellOr(StringsConstants::WISH_REMOVE_OR_GET_TITLE,
                Util::Substitute(StringsConstants::WISH_REMOVE_OR_GET_DESC, name), StringsConstants::GET_WISH_BUTTON,
                std::move(sell), std::move(get));
}

void SendUnlock(const std::string& id, const char* type, int feathers) {
    // Too few feathers end this without a message; an exact amount is enough.
    if (DataManager::User().feather < feathers) return;
    DialogManager::GetInstance().ShowLoadingScreen();
    const Request request = NewRequest(GameScene::instance, [] { DialogManager::GetInstance().HideLoadingScreen(); });
    request->onError += OnMainThread(GameScene::instance, [] { DialogManager::GetInstance().ShowFailureAlert(); });
    HttpClientManager::GetInstance().UnlockGood(id, type, request);
}

}  // namespace

void ShopDialog::InitFlingerClick(FlingerItem& flingerItem, const TexturePtr& image) {
    const std::shared_ptr<FlingerItemData> good = flingerItem.flingerItemData;
    // Shop goods return from these two lines, so currentInventoryItem is never set to a card that
    // is for sale.
    if (const auto item = std::dynamic_pointer_cast<ShopItemData>(good)) return OnShopItemTapped(item, image);
    if (const auto bird = std::dynamic_pointer_cast<ShopBirdData>(good)) return OnShopBirdTapped(bird, image);

    // Set before the handlers, because in a running wish period they sell at once, without an
    // alert in between.
    currentInventoryItem = &flingerItem;
    if (const auto item = std::dynamic_pointer_cast<ItemData>(good)) OnStoredItemTapped(item);
    if (const auto bird = std::dynamic_pointer_cast<BirdData>(good)) OnStoredBirdTapped(bird);
}

void ShopDialog::OnShopItemTapped(const std::shared_ptr<ShopItemData>& item, const TexturePtr& image) {
    ItemBuyDialog& purchase = *gameScene()->itemBuyDialogScript;
    // An owned item needs no price or lock check: the tap only offers to set it, and does nothing
    // for the theme in use.
    if (item->HasItem) {
        if (item->ItemId == DataManager::User().currentTheme) return;
        purchase.buyLabel->SetText(StringsConstants::set);
        purchase.InitItemBuy(item, image);
        return purchase.Show();
    }
    // No price in either currency means not for sale; CheckCanBuy alone would let an unlocked one
    // pass, as a purse with nothing in it covers 0.
    if ((item->Price == 0 && item->BuyPriceFeather == 0) || !CheckCanBuy(*item)) return;
    purchase.buyLabel->SetText(StringsConstants::buy);
    purchase.InitItemBuy(item, image);
    ShowOverShop(purchase);
}

void ShopDialog::OnShopBirdTapped(const std::shared_ptr<ShopBirdData>& bird, const TexturePtr& image) {
    if (!CheckCanBuy(*bird)) return;
    // With a limit of 10, 11 birds get the first message, 10 get the second, and 9 go on to the
    // purchase.
    if (GetBirdsOnScreen() > Constants::BIRD_MAX_COUNT) return ToastBirdLimit(StringsConstants::breedCountLilitMore);
    if (GetBirdsOnScreen() == Constants::BIRD_MAX_COUNT) return ToastBirdLimit(StringsConstants::birdCountLimitEqual);
    gameScene()->birdBuyDialogScript->InitBirdBuy(bird, image);
    ShowOverShop(*gameScene()->birdBuyDialogScript);
}

bool ShopDialog::CheckCanBuy(const ShopGoodData& good) const {
    // A locked good is refused silently; only a short purse gets the toast.
    if (FlingerItem::IsLocked(good, curCategory)) return false;
    const UserData& user = DataManager::User();
    // Both prices have to be covered, and an exact amount is enough: 50 coins buy a good that
    // costs 50 coins and 0 feathers.
    if (user.feather >= good.BuyPriceFeather && user.coin >= good.Price) return true;
    Util::ShowToastMassage(StringsConstants::HAVE_NOT_MONEY);
    return false;
}

void ShopDialog::ShowOverShop(Dialog& purchase) {
    purchase.Show();
    InputController::GetInstance().EnableUITouches();
    DisableShopTouches();
}

void ShopDialog::OnStoredBirdTapped(const std::shared_ptr<BirdData>& bird) {
    // The order of the cases matters: a running wish period sells at once even with a full cage,
    // while outside it a full cage stops selling as well as taking, since both are choices of the
    // same alert.
    if (ShowsWishes() && WhishListManager::IsWishPeriodRunning()) {
        WhishListManager::GetInstance().SellBirdFromWishList(bird);
    } else if (GetBirdsOnScreen() >= Constants::BIRD_MAX_COUNT) {
        ToastBirdLimit(StringsConstants::CAGE_LIMITATION);
    } else if (ShowsWishes()) {
        AskSellOrGet(bird->name, Choice(&WhishListManager::SellBirdFromWishList, bird),
                     Choice(&WhishListManager::removeBirdFromWishList, bird));
    } else {
        AskSellOrMove(bird->name, bird->sellPriceCoins, Choice(&InventoryManager::SellCreatureFromInventory, bird),
                      Choice(&InventoryManager::RemoveCreatureFromInventory, bird));
    }
}

// Items do not count as birds on screen, so the limit that stops OnStoredBirdTapped is not checked
// here.
void ShopDialog::OnStoredItemTapped(const std::shared_ptr<ItemData>& item) {
    if (ShowsWishes() && WhishListManager::IsWishPeriodRunning()) {
        WhishListManager::GetInstance().SellItemFromWishList(item);
    } else if (ShowsWishes()) {
        AskSellOrGet(item->name, Choice(&WhishListManager::SellItemFromWishList, item),
                     Choice(&WhishListManager::removeItemFromWishList, item));
    } else {
        AskSellOrMove(item->name, item->sellPriceCoins, Choice(&InventoryManager::SellItemFromInventory, item),
                      Choice(&InventoryManager::removeItemFromInventory, item));
    }
}

void ShopDialog::UnlockGoods(const FlingerItemData& data) {
    const ConfigData& config = DataManager::Config();
    // The casts give null for other types, so a good that is neither a shop bird nor a shop item
    // does nothing.
    if (const auto* bird = dynamic_cast<const ShopBirdData*>(&data)) {
        SendUnlock(bird->BirdId, UnlockedGoodsManager::TYPE_WISP, config.wispUnlockFeather);
    } else if (const auto* item = dynamic_cast<const ShopItemData*>(&data); item && item->IsTheme()) {
        // Themes are shop items too but have an unlock price of their own, so they are tested
        // before the plain item.
        SendUnlock(item->ItemId, UnlockedGoodsManager::TYPE_THEME, config.themeUnlockFeather);
    } else if (item) {
        SendUnlock(item->ItemId, UnlockedGoodsManager::TYPE_ITEM, config.itemUnlockFeather);
    }
}

}  // namespace nestvale
