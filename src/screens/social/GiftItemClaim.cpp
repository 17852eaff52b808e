// Claiming a gift, and selling a bird for which there is no room.

#include "data/BirdData.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/GiftData.h"
#include "data/GoalData.h"
#include "data/ItemData.h"
#include "data/OptimalData.h"
#include "rules/ActionManager.h"
#include "rules/GoalManager.h"
#include "rules/InventoryManager.h"
#include "screens/social/GiftDialog.h"
#include "screens/social/GiftItem.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "social/GiftDelivery.h"

namespace nestvale {
namespace {

constexpr const char* ITEM_POSITION = "dir:1,x:55,y:189,onOff:false,flip:1,zoom:0";
/// Has the server go by the bird's id.
constexpr const char* ANY_SPECIE = "0";

// Reaching the limit already counts as full. std::ssize is signed, so the comparison with a signed
// limit needs no conversion to unsigned.
bool IsCageFull() {
    return std::ssize(DataManager::GetInstanse().birdObjects) >= Constants::BIRD_MAX_COUNT;
}

bool IsInventoryFull() {
    return std::ssize(InventoryManager::GetInstance().creaturesList) >= DataManager::User().userInventoryBirdsLimit;
}

}  // namespace

// Only checks the balance, and a balance equal to the price is enough. Nothing is deducted here:
// the price travels with the claim request.
void GiftItem::InstantClaim() {
    if (DataManager::User().feather < instantClaimPrice) {
        return Util::ShowToastMassage(StringsConstants::HAVE_NOT_MONEY);
    }
    Claim(instantClaimPrice);
}

// Decides where the gift goes before anything is sent. A bird goes to the cage if there is room,
// else to the inventory, and if both are full the gift is not opened but offered for sale. Gifts
// of other types skip these checks. The loading screen put up here is taken down by Finish or
// OfferSale.
void GiftItem::Claim(int feathers) {
    DialogManager::GetInstance().ShowLoadingScreen();
    HttpClientManager& client = HttpClientManager::GetInstance();
    const GiftData& gift = *curGiftData;
    const std::string goodId = std::to_string(gift.Good_id);

    const bool toInventory = gift.Is(GiftData::GIFT_TYPE_BIRD) && IsCageFull();
    if (toInventory && IsInventoryFull()) {
        // Kept in the row because the sale is sent much later, after the bird's resources have
        // arrived and the player has agreed. Set on each pass through here, so a free claim after
        // an instant one goes back to 0.
        claimEarly = feathers > 0;
        return client.GetBirdResources(goodId, ANY_SPECIE, NewRequest(this, &GiftItem::OnBirdResources));
    }
    // The destination sent to the server is also captured for the answer, so both sides keep to
    // one decision even if the cage has filled or emptied in between.
    client.OpenEasterGift(std::to_string(gift.Id), goodId, gift.Type, ITEM_POSITION, true, Global::sizeString,
                          Global::animQualityString, feathers, toInventory,
                          NewRequest(this, [this, toInventory](const Json& answer) { OnOpened(answer, toInventory); }));
}

// Items and birds need more data fetched before they can be shown. A gift of another type, such as
// coins, has nothing to fetch and finishes at once without an item or a bird.
void GiftItem::OnOpened(const Json& answer, bool toInventory) {
    if (curGiftData->Is(GiftData::GIFT_TYPE_ITEM)) {
        return GiftDelivery::ReceiveItem(answer, Bind(this, &GiftItem::TakeItem));
    }
    if (!curGiftData->Is(GiftData::GIFT_TYPE_BIRD)) return Finish(nullptr, nullptr, false);

    GiftDelivery::Read([&] {
        const auto bird = std::make_shared<BirdData>(Util::GetObject(answer, "parrot"));
        // The callback holds its own share of the bird, so the bird outlives this call.
        GiftDelivery::FetchBirdPack(answer, Bind(this, [=, this] { TakeBird(bird, toInventory); }));
    });
}

// The goals are told before Finish, which ends with this row destroyed.
void GiftItem::TakeItem(const std::shared_ptr<ItemData>& item) {
    GoalManager& goals = GoalManager::getInstance();
    const int itemId = Util::ParseInt(item->itemId);
    goals.HandleGoal(GoalData::TYPE_HAVE_X_ITEM_Y_ID_Z_CAGE, 0, itemId);
    goals.HandleGoal(GoalData::TYPE_GET_X_OF_Y_ITEM, 0, itemId);
    goals.HandleGoal(GoalData::TYPE_HAVE_X_ITEM_Y_CAGE);
    Finish(item, nullptr, false);
}

void GiftItem::TakeBird(const std::shared_ptr<BirdData>& bird, bool toInventory) {
    const bool hasPond = DataManager::GetInstanse().GetUserCurCage()->themeId == Constants::VALENTINE_THEME_ID;
    // Set before the bird is handed to the scene or the inventory, so that both receive it with
    // the flag. It depends on the theme of the current cage, even for a bird that goes to the
    // inventory.
    if (hasPond && bird->isSwimmingBirdSpecie()) bird->swimFlag = true;

    GoalManager& goals = GoalManager::getInstance();
    goals.HandleGoal(GoalData::TYPE_HAVE_X_BIRD_Y_SPECIE_Z_CAGE, 0, Util::ParseInt(bird->specie));
    goals.HandleGoal(GoalData::TYPE_HAVE_X_BIRD_Y_ID_Z_CAGE, 0, Util::ParseInt(bird->birdId));

    // The goals above count the bird in either case; only its destination differs.
    if (toInventory) {
        InventoryManager::GetInstance().addCreatureDataToInventory(bird);
    } else {
        GameScene::instance->AddBirdByData(bird);
        GameScene::instance->AddBird(bird);
    }
    Finish(nullptr, bird, toInventory);
}

void GiftItem::Finish(const std::shared_ptr<ItemData>& item, const std::shared_ptr<BirdData>& bird, bool toInventory) {
    DialogManager::GetInstance().HideLoadingScreen();
    DialogManager::GetInstance().ShowClaimedGiftDialog(curGiftData, item, bird, toInventory);
    // Comes last because it takes this row away; nothing of the row may be used after it.
    GameScene::instance->giftDialogScript->RemoveGift(*curGiftData);
}

void GiftItem::OnBirdResources(const Json& answer) {
    GiftDelivery::Read([&] {
        const OptimalData bird(Util::GetObject(answer, "parrot"));
        // The bird is captured by value, since the local one is gone when the pack arrives.
        GiftDelivery::FetchBirdPack(answer, Bind(this, [this, bird] { OfferSale(bird); }));
    });
}

// The loading screen has to go before the player can answer. The price is copied into the
// callback, so the amount offered is the amount that SellGift passes on. The gift stays in the
// list until the sale has succeeded.
void GiftItem::OfferSale(const OptimalData& bird) {
    DialogManager& dialogs = DialogManager::GetInstance();
    dialogs.HideLoadingScreen();
    dialogs.ShowGiftClaimDialog(bird, "", StringsConstants::NO_SPACE_CAGE_AND_INVENTORY,
                                Bind(this, [this, price = bird.sellPriceCoins] { SellGift(price); }), {});
}

void GiftItem::SellGift(int price) {
    DialogManager::GetInstance().ShowLoadingScreen();
    const Request request = NewRequest(this, [this, price] { OnSold(price); });
    // Must be set before the request is handed over: it names the coins that a successful sale
    // leaves to be reported.
    request->settles = ActionManager::PendingOf(ActionManager::ACTION_ADD_COIN, price);  // the coins are ours to report
    HttpClientManager::GetInstance().SellGift(std::to_string(curGiftData->Id), claimEarly, request);
}

// Goes by the price that was offered and does not read the answer. The row is removed last, as in
// Finish.
void GiftItem::OnSold(int price) {
    DialogManager::GetInstance().HideGiftClaimDialog();
    DialogManager::GetInstance().HideLoadingScreen();
    ActionManager::instanse->ShowPendingAction(ActionManager::ACTION_ADD_COIN, price);
    GameScene::instance->giftDialogScript->RemoveGift(*curGiftData);
}

}  // namespace nestvale
