/*
 * Names and pictures the content of a claimed gift: an item, a bird, or an amount of coins or
 * feathers. InitClaimedGiftDialog picks one of three Show methods, and each returns the name for
 * the description. ShowMoney also sets `type`, which tells Hide to let the amount fly up.
 */
#include "screens/social/ClaimedGiftDialog.h"

#include "data/BirdData.h"
#include "data/GiftData.h"
#include "data/ItemData.h"
#include "data/ShopBirdData.h"
#include "data/ShopItemData.h"
#include "engine/ui/Widgets.h"
#include "rules/ShopDataManager.h"
#include "screens/DownloadedPicture.h"
#include "screens/breeding/LabPictures.h"
#include "shell/effects/CoinPrefab.h"
#include "shell/texts/StringsConstants.h"
#include "util/Util.h"

namespace nestvale {
namespace {

/// In the UI camera's world units.
constexpr float FLY_HEIGHT = 0.5f;

}  // namespace

void ClaimedGiftDialog::OnAdded() {
    ui::Find(*this, "Picture", picTex);
    ui::Find(*this, "Description", description);
    ui::Find(*this, "Inventory Note", inventoryDescription);
    ui::Find<ui::Button>(*this, "Ok")->onClick += Bind(this, &ClaimedGiftDialog::Hide);
}

void ClaimedGiftDialog::InitClaimedGiftDialog(const std::shared_ptr<GiftData>& gift,
                                              const std::shared_ptr<ItemData>& item,
                                              const std::shared_ptr<BirdData>& bird, bool addToInventory) {
    giftData = gift;
    // The methods below may set no picture, and the previous gift's would then stay.
    LabPictures::Clear(picTex);
    // An item goes before a bird, and the gift counts as money only when both are null.
    const std::string name = item ? ShowItem(*item) : bird ? ShowBird(*bird) : ShowMoney();
    description->SetText(Util::Substitute(StringsConstants::claimGift, name));
    inventoryDescription->SetVisible(addToInventory);
}

std::string ClaimedGiftDialog::ShowItem(const ItemData& item) {
    // An item missing from the shop data still has its own name and lacks just the picture; a
    // bird's title comes from the shop, so without an entry ShowBird returns neither.
    if (const auto good = ShopDataManager::GetInstance().GetItemById(item.itemId)) {
        DownloadedPicture::Show(*picTex, good->Url, Constants::SHOP_ITEM_PATH());
    }
    return item.name;
}

std::string ClaimedGiftDialog::ShowBird(const BirdData& bird) {
    const auto good = ShopDataManager::GetInstance().GetBirdById(bird.birdId);
    if (!good) return "";
    LabPictures::ShowBird(picTex, bird);
    return good->Title;
}

std::string ClaimedGiftDialog::ShowMoney() {
    const bool isCoins = giftData->Is(GiftData::GIFT_TYPE_COIN);
    if (!isCoins && !giftData->Is(GiftData::GIFT_TYPE_FEATHER)) return "";

    type = isCoins ? CoinPrefab::coinType : CoinPrefab::seastarType;
    LabPictures::ShowBuiltIn(picTex, isCoins ? "coin" : "feather");
    // For money, Good_id holds the amount: 50 gives "50 " and the word for coins or feathers.
    return std::to_string(giftData->Good_id) + " " + (isCoins ? StringsConstants::coins : StringsConstants::feathers);
}

void ClaimedGiftDialog::Hide() {
    Dialog::Hide();
    // Taking the value out lets the amount fly once, even if Hide is called again. After an item
    // or a bird it is empty, and nothing flies.
    if (const std::optional<int> kind = std::exchange(type, std::nullopt)) {
        CoinPrefab::Create({0, 0}, *kind, "+" + std::to_string(giftData->Good_id))
            ->FlyUp(FLY_HEIGHT, Constants::TOAST_TIME);
    }
}

}  // namespace nestvale
