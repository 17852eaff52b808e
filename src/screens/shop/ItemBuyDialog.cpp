/*
 * Confirms a purchase and carries it through to the placed item. InitItemBuy stores the good, and
 * a tap on Buy closes the dialog, raises the loading screen and takes one of three ways: an item
 * is bought, a new theme is bought and set, or an owned theme is just set. A bought item passes
 * through OnItemBought, which records it and fetches missing textures, to PlaceItem, which adds it
 * to the scene and lowers the loading screen.
 */
#include "screens/shop/ItemBuyDialog.h"

#include <fmt/format.h>

#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/GoalData.h"
#include "data/ItemData.h"
#include "data/ShopItemData.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/ui/Widgets.h"
#include "loader/DataLoader.h"
#include "rules/GoalManager.h"
#include "screens/DownloadedPicture.h"
#include "screens/shop/ShopDialog.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/ReportFailure.h"
#include "shell/dialog/DialogManager.h"

namespace nestvale {
namespace {

// Where the lower left corner of a new item may lie, in the server's units.
constexpr int MIN_X = 100;
constexpr int MAX_X = 650;
constexpr float MAX_Y = 400;

/// What a bar of the HUD takes from the strip in which new items appear.
float GetMarginFor(Vec2 barWH) {
    // Both heights lose their fractions before the subtraction: 40.7 and 10.2 give 40 - 10,
    // doubled to 60.
    const auto screenY = [](Vec2 point) { return std::trunc(Camera::Main().WorldToScreen(point).y); };
    return 2 * (screenY(barWH) - screenY({0, 0}));
}

void CountForGoals(const ShopItemData& good, const ItemData& item) {
    GoalManager& goals = GoalManager::getInstance();
    const int id = Util::ParseInt(item.itemId);
    goals.HandleGoal(GoalData::TYPE_HAVE_X_ITEM_Y_ID_Z_CAGE, good.SalePrice(), id);
    goals.HandleGoal(GoalData::TYPE_HAVE_X_ITEM_Y_CAGE, good.SalePrice());
    goals.HandleGoal(GoalData::TYPE_GET_X_OF_Y_ITEM, good.SalePrice(), id);
    goals.SpendCoin(good.Price);
}

}  // namespace

std::string ItemBuyDialog::GetRandomPosition() {
    const int x = Random::Range(MIN_X, MAX_X);
    // The bottom bar raises the lower bound and the top bar lowers the upper one: margins of 60
    // and 80 leave y between 60 and 320. The scene must know the sizes of both bars before this is
    // called.
    const float y = Random::Range(GetMarginFor(gameScene()->bottomBarWH), MAX_Y - GetMarginFor(gameScene()->topBarWH));
    return fmt::format("dir:1,x:{},y:{},onOff:false,flip:1,zoom:0", x, y);
}

void ItemBuyDialog::OnAdded() {
    ui::Find(*this, "Title", title);
    ui::Find(*this, "Description", desc);
    ui::Find(*this, "Picture", itemImage);
    ui::Find(*this, "Buy/Caption", buyLabel);
    ui::Find<ui::Button>(*this, "Cancel")->onClick += Bind(this, &ItemBuyDialog::Hide);
    ui::Find<ui::Button>(*this, "Buy")->onClick += Bind(this, &ItemBuyDialog::ItemBuy);
}

void ItemBuyDialog::InitItemBuy(const std::shared_ptr<ShopItemData>& good, const TexturePtr& image) {
    flingerItemData = good;
    title->SetText(good->Name);
    desc->SetText(good->Description);
    desc->SetVisible(!good->Description.empty());
    DownloadedPicture::Show(*itemImage, good->Url, good->Path);
    // A picture that the card has already loaded replaces whatever the line before has set, so
    // this must come second.
    if (image) itemImage->texture = image;
    gameScene()->callSyncCage();
}

void ItemBuyDialog::Hide() {
    gameScene()->ShopDialogScript->EnableShopTouches();
    Dialog::Hide();
}

void ItemBuyDialog::ItemBuy() {
    Hide();
    DialogManager::GetInstance().ShowLoadingScreen();
    if (!flingerItemData->IsTheme()) return BuyItem(flingerItemData);
    if (!flingerItemData->HasItem) return BuyTheme(flingerItemData);
    gameScene()->SetCurentTheme(flingerItemData);
}

void ItemBuyDialog::BuyTheme(const std::shared_ptr<ShopItemData>& theme) {
    // HasItem changes only once the server has answered. The good is shared, so the next
    // confirmation for the same object sets the theme without buying it again.
    const Request request = NewRequest(this, [theme] {
        theme->HasItem = true;
        GoalManager::getInstance().SpendCoin(theme->SalePrice());
        gameScene()->SetCurentTheme(theme);
    });
    request->onError += OnMainThread(this, [] { DialogManager::GetInstance().ShowFailureAlert(); });
    HttpClientManager::GetInstance().BuyTheme(theme->ItemId, THEME_ITEM_TYPE, Global::sizeString, false, request);
}

void ItemBuyDialog::BuyItem(const std::shared_ptr<ShopItemData>& good) {
    HttpClientManager::GetInstance().BuyItem(
        good->ItemId, GetRandomPosition(), false, Global::sizeString,
        NewRequest(this, [this, good](const Json& answer) { OnItemBought(*good, answer); }));
}

void ItemBuyDialog::OnItemBought(const ShopItemData& good, const Json& answer) {
    try {
        // Building the item comes first: an answer without a usable one throws before any goal is
        // counted or the cage's list grows.
        const auto item = std::make_shared<ItemData>(answer.at("item"));
        CountForGoals(good, *item);
        DataManager::GetInstanse().GetUserCurCage()->itemDataList.push_back(item);
        gameScene()->ShopDialogScript->Hide();

        // A pack whose textures are already loaded needs no download, and the item is placed at
        // once. Otherwise placing waits for the download's callback, which this try does not cover
        // once the method has returned; PlaceItem therefore catches its own failures.
        if (DataManager::GetInstanse().itemsTextureList.contains(item->packId)) return PlaceItem(item);
        DataLoader::getInstance().DownloadItemsResources(answer.at("resources"),
                                                         Bind(this, [this, item] { PlaceItem(item); }));
    } catch (const std::exception& failure) {
        ReportFailureWithAlert(failure);
    }
}

void ItemBuyDialog::PlaceItem(const std::shared_ptr<ItemData>& item) {
    // An item that the answer described only in part cannot be shown; the loading screen must not stay for it.
    try {
        gameScene()->AddItem(item);
        DialogManager::GetInstance().HideLoadingScreen();
    } catch (const std::exception& failure) {
        ReportFailureWithAlert(failure);
    }
}

}  // namespace nestvale
