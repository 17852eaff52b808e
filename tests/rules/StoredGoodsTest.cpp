/*
 * Moves birds and items between the cage, the inventory and the wish list of a running game, then
 * compares the scene, the managers and the scripted server's player. Most steps start a request,
 * so Settle or a wait has to come before the result is read. The fixture's helpers work the shop
 * as a player would, by tapping cards and dialog buttons.
 */
#include "RulesFixture.h"
#include "rules/InventoryManager.h"
#include "rules/ShopDataManager.h"
#include "rules/WhishListManager.h"
#include "screens/shop/FlingerItem.h"
#include "screens/shop/ShopDialog.h"
#include "shell/dialog/Loading.h"
#include "shell/texts/StringsConstants.h"
#include "support/ExpectedErrors.h"

namespace nestvale::test {
namespace {

using backend::Place;

constexpr backend::Id FERN = 501, TULIPS = 503;

class Storage : public RulesFixture {
protected:
    static InventoryManager& Inventory() { return InventoryManager::GetInstance(); }
    static WhishListManager& Wishes() { return WhishListManager::GetInstance(); }
    static ShopDataManager& Shop() { return ShopDataManager::GetInstance(); }
    bool IsLoading() { return IsVisible(GameScene::instance->loadingDialog); }

    /// By its card in the open shop.
    void TakeOut(const std::shared_ptr<FlingerItemData>& good) {
        const auto& cards = GameScene::instance->ShopDialogScript->itemsPool;
        const auto card = std::ranges::find(cards, good, &FlingerItem::flingerItemData);
        // A failed ASSERT leaves only this helper, so the calling test goes on and reports its own
        // failures as well.
        ASSERT_NE(card, cards.end());
        Tap(*card);
        // Cancel does not call the action off here: it is the answer that puts the good into the
        // current cage.
        Tap("Alert Dialog/Cancel");
    }

    void SwitchTo(backend::Id cage) {
        User().setCurCageByCageId(std::to_string(cage));
        GameScene::instance->setCage(nullptr, std::to_string(cage));
        Settle();
        Wait(2);
    }
};

TEST_F(Storage, GoodsGoInAndAfterARestartOutIntoAnotherCage) {
    // StartAsPlayer fills these through its callback, so they hold real ids only after it has
    // returned.
    backend::Id owl = 0, fern = 0, otherCage = 0;
    StartAsPlayer(5, [&](backend::Id me) {
        owl = server.AddBird(me, 61, backend::Gender::Male);
        fern = server.AddItem(me, FERN);
        otherCage = server.AddCage(me);
    });
    Inventory().addCreatureToInventory(BirdWithId(owl)->birdData);
    Inventory().addItemToInventory(FindRecord(Cage().itemDataList, &ItemData::userItemId, std::to_string(fern)));
    Settle();
    EXPECT_FALSE(GameScene::instance->getBirdById(std::to_string(owl)));
    EXPECT_FALSE(GameScene::instance->GetItemById(std::to_string(fern)));
    EXPECT_EQ(Cage().getBirdCount(), 2);
    EXPECT_EQ(Cage().getItemCount(FERN), 0);

    Reopen();
    SwitchTo(otherCage);
    // The record is looked up again because the restart comes between storing and taking out. The
    // same object must later carry the id of the new cage.
    const auto storedFern = FindRecord(Inventory().itemsList, &ItemData::userItemId, std::to_string(fern));
    ASSERT_TRUE(storedFern);
    Tap("Shop Button");
    Tap("Shop Dialog/Menu/Inventory");
    TakeOut(Inventory().creaturesList.at(0));
    Tap("StoredItems");
    TakeOut(storedFern);

    EXPECT_TRUE(GameScene::instance->getBirdById(std::to_string(owl)));
    EXPECT_TRUE(GameScene::instance->GetItemById(std::to_string(fern)));
    EXPECT_EQ(Cage().getBirdCount(), 1);
    EXPECT_EQ(Cage().getItemCount(FERN), 1);
    EXPECT_EQ(storedFern->userCageId, std::to_string(otherCage));
    EXPECT_TRUE(Inventory().creaturesList.empty());
    EXPECT_TRUE(ServerPlayer().birds.back().IsIn(otherCage));
    EXPECT_FALSE(IsLoading());
}

TEST_F(Storage, AGoodStaysStoredWhenItCannotBeTakenOutOrSold) {
    StartAsPlayer(5, [&](backend::Id me) {
        server.AddBird(me, 61, backend::Gender::Male, backend::Stage::Teen, Place::Inventory);
    });
    const auto teen = Inventory().creaturesList.at(0);

    Inventory().SellCreatureFromInventory(teen);
    EXPECT_TRUE(Shows(StringsConstants::CANT_SELL_TEEN));
    const ExpectedErrors errors("Cannot fetch the pack");
    // The first answer refuses, the second agrees but brings no resources. After either one the
    // teen must still be stored and the loading dialog closed, and the two together log the
    // expected error just once.
    for (const char* answer : {R"({"status": "no"})", R"({"status": "ok", "resources": {}})"}) {
        server.Answer("set_inventory_flag", answer);
        Inventory().RemoveCreatureFromInventory(teen);
        Settle();
        EXPECT_FALSE(IsLoading());
    }
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(Inventory().creaturesList.size(), 1u);
    EXPECT_TRUE(server.Sent("sell_parrot").empty());
}

TEST_F(Storage, ItemsOfOneKindShareACard) {
    StartAsPlayer();
    Records<ItemData> items;
    for (const char* kind : {"A", "B", "A"}) items.emplace_back(std::make_shared<ItemData>())->itemId = kind;
    Inventory().setInventoryContent({}, items);

    // Each kind is shown by its first record, so A, B, A gives two cards. When items[0] goes,
    // items[2] takes over for A; when that goes too, the lookup gives null.
    EXPECT_THAT(*Shop().GetList(ShopDataManager::INVENTORY_ITEMS), testing::ElementsAre(items[0], items[1]));
    EXPECT_EQ(Inventory().getItemsCountByItemId("A"), 2);
    Inventory().RemoveItemFromMap(items[0]);
    EXPECT_EQ(Inventory().GetFirstItemDataByItemId("A"), items[2]);
    Inventory().RemoveItemFromMap(items[2]);
    EXPECT_EQ(Inventory().GetFirstItemDataByItemId("A"), nullptr);
}

TEST_F(Storage, AWishPaysOnlyOnceThePeriodIsOver) {
    StartAsPlayer(5);
    const std::int64_t coins = ServerPlayer().coins;
    for (const char* bird : {"21", "31", "41"}) Wishes().addBirdToWishList(Shop().GetBirdById(bird));
    Wishes().addItemToWishList(Shop().GetItemById(std::to_string(TULIPS)));
    Settle();
    EXPECT_EQ(Shop().GetList(ShopDataManager::INVENTORY_WISHES)->size(), 4u);
    EXPECT_FALSE(Wishes().CanAddBird("21"));

    // Before the period is over, selling merely takes the wish off the list: the coins stay as
    // they were and the same bird can be wished for again.
    Wishes().SellBirdFromWishList(Wishes().birdList.at(0));
    Settle();
    EXPECT_TRUE(Shows(StringsConstants::SUCCESSFULLY_REMOVED));
    EXPECT_TRUE(Wishes().CanAddBird("21"));
    SyncAndSettle();
    EXPECT_EQ(ServerPlayer().coins, coins);
    EXPECT_EQ(User().coin, coins);

    Reopen(24h * 30);
    // Bird 21 left the list earlier, so this refusal comes from the period being over and not from
    // a duplicate.
    EXPECT_FALSE(Wishes().CanAddBird("21"));
    // The price is read first because the sale takes the record out of the list. The bird sold is
    // 31, which leaves 41 for the removal below.
    const int price = Wishes().birdList.at(0)->sellPriceCoins;
    Wishes().SellBirdFromWishList(Wishes().birdList.at(0));
    Settle();
    EXPECT_TRUE(Shows(StringsConstants::SUCCESSFULLY_SOLD));
    EXPECT_EQ(User().coin, coins + price);

    // Once the period is over, removing a wish delivers it: the bird and the tulips end up in the
    // cage.
    Wishes().removeBirdFromWishList(Wishes().birdList.at(0));
    Settle();
    Wishes().removeItemFromWishList(Wishes().itemsList.at(0));
    Settle();
    EXPECT_EQ(Wishes().GetWishesCount(), 0);
    EXPECT_EQ(Cage().getBirdCountById("41"), 1);
    EXPECT_EQ(Cage().getItemCount(TULIPS), 1);
}

TEST_F(Storage, TheLoadingScreenStaysUntilTheGoodStandsInTheCage) {
    StartAsPlayer(5);
    Wishes().addItemToWishList(Shop().GetItemById(std::to_string(TULIPS)));
    Settle();

    // Ending the period on the server alone avoids a restart and a wait of days.
    server.EditPlayer(PlayerId(), [](backend::Player& player) { player.wishesEndAt = 0; });
    server.HoldAnswer("503.png");
    Wishes().removeItemFromWishList(Wishes().itemsList.at(0));
    WaitUntil([&] { return server.IsHolding(); });
    // The texture is still held back, so this pause gives a dialog that closes too early the time
    // to do so.
    Wait(0.2f);
    EXPECT_TRUE(IsLoading());
    server.Behave("503.png");
    WaitUntil([&] { return Cage().getItemCount(TULIPS) == 1; });
    EXPECT_FALSE(IsLoading());
}

}  // namespace
}  // namespace nestvale::test
