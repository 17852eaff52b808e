/*
 * Checks how ActionManager moves coins, feathers and experience, and that each amount reaches the
 * server once. An amount is either made pending by DoAction, to go out with a sync, or returned by
 * CarryAction, to travel in the request that names the thing. The purse on screen therefore has to
 * equal the server's balance plus what the server has not applied. Tests hold and release the
 * server's answers to put them in awkward orders, then compare purse, pending amounts and server.
 */
#include "RulesFixture.h"
#include "data/OfferData.h"
#include "data/PreferenceManager.h"
#include "data/ShopItemData.h"
#include "engine/ui/Label.h"
#include "item/FeederItem.h"
#include "rules/ActionManager.h"
#include "rules/GoalManager.h"
#include "rules/InventoryManager.h"
#include "rules/SpecialOfferManager.h"
#include "server/HttpClientManager.h"
#include "server/HttpTransport.h"
#include "server/Outbox.h"
#include "shell/dialog/LayoutManager.h"
#include "shell/effects/CoinPrefab.h"

namespace nestvale::test {
namespace {

using enum ActionManager::Actions;

/// Coins, feathers, experience.
using Amounts = std::array<std::int64_t, 3>;

// It has to be declared here: Amounts is only another name for a std::array, which has no
// subtraction of its own.
Amounts operator-(const Amounts& left, const Amounts& right) {
    return {left[0] - right[0], left[1] - right[1], left[2] - right[2]};
}

// The fixed 4 experience shows up in the expected gains. With both prices set, only feathers are
// paid: 20 coins and 3 feathers give a gain of 0, 3, 4.
template <typename Record>
std::shared_ptr<Record> SellingFor(int coins, int feathers) {
    const auto good = std::make_shared<Record>();
    good->sellPriceCoins = coins;
    good->sellPriceFeather = feathers;
    good->sellExp = 4;
    return good;
}

// As with sales, a feather price replaces the coin price: 300 coins and 8 feathers cost 8 feathers
// and no coins.
std::shared_ptr<ShopItemData> ThemeFor(int coins, int feathers) {
    const auto theme = std::make_shared<ShopItemData>();
    theme->Price = coins;
    theme->BuyPriceFeather = feathers;
    return theme;
}

// Keeps three views of the same amounts side by side: the purse the game shows, what it still has
// to report, and what the server holds.
class Economy : public RulesFixture {
protected:
    /// High enough for no test to level up by accident.
    static constexpr int LEVEL = 20;

    static ActionManager& Actions() { return *ActionManager::instanse; }
    static Amounts Balances() { return {User().coin, User().feather, User().experience}; }
    /// What the server has yet to learn: what is pending, and what unanswered syncs carry.
    static Amounts Pending() {
        // A sync moves amounts from pending to unanswered. Adding both keeps the figure steady
        // whether or not the sync has gone out yet.
        const OutboxAmounts pending = Actions().Pending();
        const OutboxAmounts unanswered = Outbox::Get().Unanswered(User().id);
        return {pending[MONEY_AMOUNT] + unanswered[MONEY_AMOUNT], pending[FEATHER_AMOUNT] + unanswered[FEATHER_AMOUNT],
                pending[EXP_AMOUNT] + unanswered[EXP_AMOUNT]};
    }

    Amounts ServerBalances() {
        const backend::Player player = ServerPlayer();
        return {player.coins, player.feathers, player.experience};
    }

    /// The purse, on screen too, is the server's balance and what is pending, at `moment`.
    void ExpectPurseIsServers(const char* moment) {
        // Unanswered syncs are left out here on purpose, unlike in Pending(): the server must
        // already have applied each sync that was sent, so its balance holds them. Call this only
        // once that is so, even if the answers are still held.
        const backend::Player player = ServerPlayer();
        const OutboxAmounts pending = Actions().Pending();
        EXPECT_EQ(User().coin, player.coins + pending[MONEY_AMOUNT]) << moment;
        EXPECT_EQ(User().feather, player.feathers + pending[FEATHER_AMOUNT]) << moment;
        EXPECT_EQ(GameScene::instance->coinsLabel->GetText(), std::to_string(User().coin)) << moment;
    }

    Ref<FeederItem> Feeder() { return Find<FeederItem>("ItemObject321"); }

    /// A request of the same player's game on another device, signed as that game would, straight to the server.
    void SendAsTheOtherGame(const std::string& command, const std::string& parameters) {
        // Each its own, or the server would take a second one for a repeat.
        const std::string player = std::to_string(PlayerId()), nonce = std::to_string(271828 + otherGameRequests++);
        const std::string address =
            fmt::format("{}/apps/nestvale/api.php?t={}&user_id={}&{}&sig={}&r={}", server.BaseAddress(), command,
                        player, parameters, Util::Md5(nonce + deployment.signingSalt + player), nonce);
        // Goes around the game's own client, so the game learns nothing from this answer and has
        // to find out through a later one.
        const HttpResponse answer = HttpTransport::Fetch({.url = address});
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(answer.status, 200) << answer.body;
    }

    int otherGameRequests = 0;
};

// Plays each row of the table once and compares the change in purse, reported amounts, goal
// counters, chest flag and number of syncs. What a row without a sync leaves pending is still
// there in the next one, so amounts are compared as differences.
TEST_F(Economy, EveryActionMovesItsBalancesCountersAndGoals) {
    const std::vector<int> goalTypes{GoalData::TYPE_LOVE_BIRD,   GoalData::TYPE_FEED_BIRD,
                                     GoalData::TYPE_CLEAN_CAGE,  GoalData::TYPE_COIN_SPENDER,
                                     GoalData::TYPE_EMPTY_CHEST, GoalData::TYPE_SELL_X_BIRD};
    std::vector<Json> goals;
    // The goal's id is its type, so StoredGoal(type) finds it below.
    for (const int type : goalTypes) goals.push_back(Goal(type, type, 1000));
    ServeGoals(goals);
    Configure({{"goal_limit", 10},
               {"chest_money", 50},
               {"chest_feather", 1},
               {"chest_exp", 10},
               {"friend_chest_money", 25},
               {"friend_chest_exp", 5},
               {"happy_money", 5},
               {"happy_exp", 6},
               {"friend_happy_money", 3},
               {"friend_happy_exp", 4},
               {"clean_cage_money", 30},
               {"clean_cage_exp", 10},
               {"oyster_claim_feather", 2},
               {"create_clan_coins", 250}});
    StartAsPlayer(LEVEL);

    const Ref<GameObject> feeder = Feeder()->GetObject(), bird = Bird(0)->getGameObject();
    // Refilling this one costs a single coin and gives no experience. Its row expects that to
    // count toward the spending goal, and not toward the feeding goal as the refill for 7 coins
    // does.
    const Ref<GameObject> nearlyFullFeeder = GameObject::Create("Nearly full");
    nearlyFullFeeder->SetActive(false);
    nearlyFullFeeder->AddComponent<FeederItem>()->interactionMoney = 1;
    Feeder()->interactionMoney = 7;
    Feeder()->interactionExp = 9;
    // Below full happiness, so that a tickle still earns something. At six tenths it gives 3 of
    // the configured 6 experience, and 2 of 4 at a friend's, while the coins are paid in full.
    Bird(0)->birdData->happy = 0.6f * static_cast<float>(Bird(0)->birdData->maxValue);
    const auto goal = std::make_shared<GoalData>();
    goal->GoalReward.coin = 40, goal->GoalReward.feather = 2, goal->GoalReward.exp = 11;
    RewardData& offer = *SpecialOfferManager::GetInstance().currOfferData->rewardData;
    offer.CoinAmount = "900", offer.FeatherAmount = "6";
    DataManager::Config().cleanFriendCageMoney = 13, DataManager::Config().cleanFriendCageExp = 2;

    // The flags in a row are positional, so an earlier one that does not apply has to be written
    // out, as in !SYNCS before VISITING.
    constexpr bool SYNCS = true, VISITING = true, CARRIED = true;
    // Gain and reported differ where the server learns of the amount by another way. Selling the
    // bird gains 60 coins and 4 experience but reports only the experience; buying a theme or
    // cleaning the cage reports nothing.
    const struct {
        ActionManager::Actions action;
        ActionObject object;
        /// What the server is still to learn: made pending, or carried by the request that names the thing.
        Amounts gain, reported;
        // With 0, no goal's counter may move.
        int goalType = 0;
        bool syncs = false, isVisit = false, isCarried = false;
    } cases[] = {
        {ACTION_INVALID, {}, {}, {}},
        {ACTION_BUY_BIRD, 5, {}, {}},
        {ACTION_FEED, feeder, {-7, 0, 9}, {-7, 0, 9}, GoalData::TYPE_FEED_BIRD, SYNCS},
        {ACTION_FEED, nearlyFullFeeder, {-1, 0, 0}, {-1, 0, 0}, GoalData::TYPE_COIN_SPENDER, SYNCS},
        {ACTION_LOVE, bird, {5, 0, 3}, {5, 0, 3}, GoalData::TYPE_LOVE_BIRD},
        {ACTION_LOVE, bird, {3, 0, 2}, {3, 0, 2}, GoalData::TYPE_LOVE_BIRD, !SYNCS, VISITING},
        {ACTION_SELL_ITEM, SellingFor<ItemData>(20, 0), {20, 0, 4}, {}},
        {ACTION_SELL_ITEM, SellingFor<ItemData>(20, 3), {0, 3, 4}, {}},
        {ACTION_SELL_BIRD, SellingFor<BirdData>(60, 0), {60, 0, 4}, {0, 0, 4}, GoalData::TYPE_SELL_X_BIRD, SYNCS},
        {ACTION_CHEST, {}, {25, 0, 5}, {25, 0, 5}, GoalData::TYPE_EMPTY_CHEST, !SYNCS, VISITING, CARRIED},
        {ACTION_CHEST, {}, {50, 1, 10}, {50, 1, 10}, GoalData::TYPE_EMPTY_CHEST, !SYNCS, !VISITING, CARRIED},
        {ACTION_CAGE_CLEAN, {}, {30, 0, 10}, {}, GoalData::TYPE_CLEAN_CAGE},
        {ACTION_CAGE_CLEAN, {}, {13, 0, 2}, {}, GoalData::TYPE_CLEAN_CAGE, !SYNCS, VISITING},
        {ACTION_BUY_THEME, ThemeFor(300, 0), {-300, 0, 0}, {}},
        {ACTION_BUY_THEME, ThemeFor(300, 8), {0, -8, 0}, {}},
        {ACTION_CLAIM_GOAL, goal, {40, 2, 11}, {40, 2, 11}, 0, SYNCS, !VISITING, CARRIED},
        {ACTION_SKIP_GOAL, 5, {0, -5, 0}, {0, -5, 0}, 0, SYNCS, !VISITING, CARRIED},
        {ACTION_INSTANT_GROW, 3, {0, -3, 0}, {0, -3, 0}, 0, !SYNCS, !VISITING, CARRIED},
        {ACTION_CLAIM_PEARL, {}, {0, 2, 0}, {0, 2, 0}, 0, !SYNCS, !VISITING, CARRIED},
        {ACTION_GET_PURCHASED_OFFER_COIN, {}, {900, 0, 0}, {}, 0, SYNCS},
        {ACTION_GET_PURCHASED_OFFER_FEATHER, {}, {0, 6, 0}, {}, 0, SYNCS},
        {ACTION_GET_REWARDED_FEATHER, 4, {0, 4, 0}, {}, 0, SYNCS},
        {ACTION_CREATE_CLAN, {}, {-250, 0, 0}, {-250, 0, 0}, 0, SYNCS},
        {ACTION_ADD_FEATHER, -2, {0, -2, 0}, {0, -2, 0}, 0, SYNCS},
        {ACTION_ADD_COIN, 70, {70, 0, 0}, {70, 0, 0}, 0, SYNCS},
        {ACTION_BUY_OFFER, 20, {0, -20, 0}, {0, -20, 0}, 0, SYNCS},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE("action " + std::to_string(row.action) + (row.isVisit ? " at a friend's" : ""));
        // Makes the count of syncs at the end of the round this row's alone.
        server.ForgetExchanges();
        for (const int type : goalTypes) StoredGoal(type)->CurCount = 0;
        User().isChestEmpty = false;
        // A sync's answer is settled at the next look at the outbox once the network's thread has it, which a busy
        // machine may give it before the figures are read: it waits until then.
        server.Answer("sync_cage", "{}");
        server.HoldAnswer("sync_cage");
        // Taken after the answers are held, so no late answer can change the figures between here
        // and the comparison.
        const Amounts balances = Balances(), pending = Pending();

        // The mode decides whether an action happens at home or at a friend's. It is put back
        // right after the action, before the checks and Settle run.
        Global::currentViewMode = row.isVisit ? Global::viewModeFriend : Global::viewModeUser;
        // Stays all zero for a row that is not carried.
        OutboxAmounts carried{};
        if (row.isCarried) {
            carried = Actions().CarryAction(row.action, row.object);
        } else {
            Actions().DoAction(row.action, row.object);
        }
        Global::currentViewMode = Global::viewModeUser;

        EXPECT_EQ(Balances() - balances, row.gain);
        const Amounts reported{carried[MONEY_AMOUNT], carried[FEATHER_AMOUNT], carried[EXP_AMOUNT]};
        // Pending() includes amounts already sent but unanswered, so a row that syncs at once
        // still shows what it reported.
        EXPECT_EQ(row.isCarried ? reported : Pending() - pending, row.reported);
        if (row.isCarried) {
            // An amount both carried and pending would reach the server twice, once with its
            // request and once with the next sync.
            EXPECT_EQ(Pending(), pending) << "carried, and pending too";
        }
        // Only the player's own chest is marked empty; the one opened on a visit leaves the flag
        // alone.
        EXPECT_EQ(User().isChestEmpty, row.action == ACTION_CHEST && !row.isVisit);
        EXPECT_EQ(PreferenceManager::getInstance().getCoins(), User().coin);
        for (const int type : goalTypes) EXPECT_EQ(StoredGoal(type)->CurCount, type == row.goalType ? 1 : 0) << type;
        server.Behave("sync_cage");
        Settle();
        // Counted after Settle, so that a sync which leaves a little later is not missed.
        EXPECT_EQ(server.Sent("sync_cage").size(), row.syncs ? 1u : 0u);
    }

    // Three calls that must throw before they touch a balance: an object of the wrong type, a
    // carried action given to DoAction, and a pending action given to CarryAction.
    const Amounts balances = Balances();
    EXPECT_ANY_THROW(Actions().DoAction(ACTION_ADD_COIN, goal));
    EXPECT_ANY_THROW(Actions().DoAction(ACTION_CLAIM_PEARL)) << "its feather would be lost";
    EXPECT_ANY_THROW(Actions().CarryAction(ACTION_ADD_COIN, 5)) << "it would be paid twice";
    EXPECT_EQ(Balances(), balances);
}

// Plays a tickle, a refill, a chest, a sale and a goal, then lets the answers come in another
// order than their requests. An amount lost or counted twice makes the sum at the end differ.
TEST_F(Economy, EachAmountReachesTheServerOnceWhateverTheOrderOfTheAnswers) {
    // The server pays a goal's reward from its own goals: "Tickle Time".
    ServeGoals({Goal(4, GoalData::TYPE_HAVE_CAGE, 9, {{"reward", R"({"Coin":40,"Exp":10})"}})});
    StartAsPlayer(LEVEL, [&](backend::Id me) {
        server.AddBird(me, 21, backend::Gender::Male, backend::Stage::Adult, backend::Place::Inventory);
    });
    // Read before the first act, so the difference at the end covers all five.
    const Amounts start = ServerBalances();
    const ConfigData& config = DataManager::Config();
    // Held by value, since the sale empties the list and the prices are still needed for the
    // expected sum.
    const auto sold = InventoryManager::GetInstance().creaturesList.at(0);
    Wait(5);
    // A tickle and a refill sync at once; held too, they would take every slot of the network.
    Bird(0)->birdData->happy = 0;
    Tap(Bird(0)->getGameObject());
    Feeder()->setFullness(0);
    Tap(Feeder());
    // Drops the syncs of the tickle and the refill, so that the wait for two below counts only
    // those of the sale and the goal.
    server.ForgetExchanges();
    for (const char* command : {"set_open_chest", "sync_cage"}) server.HoldAnswer(command);

    Tap("ItemObjectChest");
    InventoryManager::GetInstance().SellCreatureFromInventory(sold);
    WaitUntil([&] { return InventoryManager::GetInstance().creaturesList.empty(); });
    GoalManager::getInstance().Claim(StoredGoal(4));
    WaitUntil([&] { return server.Sent("sync_cage").size() == 2; });
    // The syncs are answered first although the chest's request was sent before them.
    for (const char* command : {"sync_cage", "set_open_chest"}) {
        server.Behave(command);
        Wait(0.2f);
    }
    SyncAndSettle();

    // Coins: the tickle, less the refill, plus the chest, the sale and the goal's 40. Experience
    // has all five too, with 10 from the goal. The tickle pays its full experience because
    // happiness was set to 0.
    const Amounts gain{config.happyMoney - Feeder()->interactionMoney + config.chestMoney + sold->sellPriceCoins + 40,
                       config.chestFeather, config.happyExp + config.feederExp + config.chestExp + sold->sellExp + 10};
    EXPECT_EQ(ServerBalances() - start, gain);
    EXPECT_EQ(Balances(), ServerBalances());
    // Equal balances alone would not show an amount that still waits to be sent a second time.
    EXPECT_EQ(Pending(), Amounts());
    EXPECT_EQ(GameScene::instance->coinsLabel->GetText(), std::to_string(ServerPlayer().coins));
    EXPECT_EQ(GameScene::instance->feathersLabel->GetText(), std::to_string(ServerPlayer().feathers));
}

// Follows the purse through four moments at which the server's balance and the game's knowledge of
// it move apart.
TEST_F(Economy, ThePurseIsTheServersBalanceAndWhatItHasNotAppliedAtEveryMoment) {
    StartAsPlayer(LEVEL);
    // Any answer that brings the player's balances will do; asking for the cage changes nothing
    // itself.
    const auto answerAnotherRequest = [&] {
        HttpClientManager::GetInstance().GetCageInfo(NewRequest());
        Settle();
    };
    Wait(5);
    server.HoldAnswer("sync_cage");
    Bird(0)->birdData->happy = 0;
    Tap(Bird(0)->getGameObject());
    // The request has reached the server, which ExpectPurseIsServers relies on, while the game
    // still has no answer to it.
    WaitUntil([&] { return server.Sent("sync_cage").size() == 1; });
    ExpectPurseIsServers("with the tickle's sync applied and its answer held");

    answerAnotherRequest();
    ExpectPurseIsServers("after another answer");

    // The player's other game buys a fern; this one learns of it from a newer answer than the sync's.
    SendAsTheOtherGame("buy_item", "item_id=501&position=0,0&free=0");
    answerAnotherRequest();
    ExpectPurseIsServers("after the other game's purchase");

    // This answer was made before the purchase, so its balance is too high by the fern's price.
    // Taking it over the newer one would give those coins back on screen.
    server.Behave("sync_cage");
    Settle();
    ExpectPurseIsServers("after the sync's late answer");
    EXPECT_EQ(Pending(), Amounts());
}

// A sale, the other game's purchase and a sync reach the server in that order, and their answers come either way. The
// sale's handler shows what it paid; balances newer than the sale's hold that already.
TEST_F(Economy, AnswersInEitherOrderBesideTheOtherGamesPurchaseCountEachAmountOnce) {
    StartAsPlayer(LEVEL, [&](backend::Id me) {
        // Two of the same item, one to sell in each round of the loop.
        for (const backend::Id tulips : {503, 503}) server.AddItem(me, tulips, backend::Place::Inventory);
    });
    Wait(5);
    auto& stored = InventoryManager::GetInstance().itemsList;
    // Each round repeats the same three requests, in the same order, and changes only which answer
    // is released first.
    for (const bool isSaleFirst : {false, true}) {
        SCOPED_TRACE(isSaleFirst ? "the sale's answer first" : "the sync's answer first");
        const backend::Player before = ServerPlayer();
        const auto tulips = std::ranges::find(stored, "503", [](const auto& item) { return item->itemId; });
        ASSERT_NE(tulips, stored.end());
        server.HoldAnswer("sell_item");
        InventoryManager::GetInstance().SellItemFromInventory(*tulips);
        // The server must have applied the sale before the purchase is sent, or the order that the
        // test is about would not be certain.
        WaitUntil([&] { return ServerPlayer().coins == before.coins + 20; });
        SendAsTheOtherGame("buy_item", "item_id=501&position=0,0&free=0");
        // The round before has sent syncs too, so the wait below looks for one more than there
        // were.
        const std::size_t syncs = server.Sent("sync_cage").size();
        server.HoldAnswer("sync_cage");
        Actions().DoAction(ACTION_ADD_COIN, 5);
        WaitUntil([&] { return server.Sent("sync_cage").size() > syncs; });
        // All three are applied by now: 20 for the tulips, 40 off for the fern and 5 from the
        // sync, 15 coins fewer in all.
        ASSERT_EQ(ServerPlayer().coins, before.coins + 20 - 40 + 5);

        server.Behave(isSaleFirst ? "sell_item" : "sync_cage");
        Settle();
        // Checked only when the sync's answer came first, as that one knows of the sale and the
        // purchase. After the sale's older answer the game cannot know of the purchase yet, so its
        // purse may differ for now.
        if (!isSaleFirst) ExpectPurseIsServers("after the newest answer");
        server.Behave(isSaleFirst ? "sync_cage" : "sell_item");
        Settle();
        ExpectPurseIsServers("after both answers");
    }
}

// The purse changes at once, while the floating gains follow in turn: experience is on screen at
// 0.2 seconds, and the coins by 0.6.
TEST_F(Economy, GainsFlyUpOneAfterAnother) {
    StartAsPlayer(LEVEL);
    const ConfigData& config = DataManager::Config();
    // Finds a gain by its text, "+" and the amount, among the whole scene's objects. One that
    // exists but is still fully transparent counts as not shown.
    const auto shown = [](int amount) {
        for (const Ref<GameObject>& root : GameObject::GetRoots()) {
            for (const Ref<CoinPrefab>& gain : root->GetComponentsInChildren<CoinPrefab>()) {
                if (gain->text->GetText() == "+" + std::to_string(amount)) return gain->GetObject().GetAlpha() > 0;
            }
        }
        return false;
    };

    Actions().CarryAction(ACTION_CHEST, Find("ItemObjectChest"), true);
    EXPECT_FLOAT_EQ(Actions().tweenDelay, 0.8f);
    EXPECT_EQ(GameScene::instance->coinsLabel->GetText(), std::to_string(User().coin));
    Wait(0.2f);
    EXPECT_TRUE(shown(config.chestExp) && !shown(config.chestMoney));
    Wait(0.4f);
    EXPECT_TRUE(shown(config.chestMoney));
    Wait(1.5f);
    EXPECT_FALSE(Actions().isAnimating);
    // The delay grew as the gains were queued. It has to return to 0, or the next action's gains
    // would start late.
    EXPECT_EQ(Actions().tweenDelay, 0);
}

// Starts with the purse and the pending amounts at the edge of their types, where one more coin or
// one feather fewer would overflow.
TEST_F(Economy, BalancesAndCountersStopAtTheirLimits) {
    StartAsPlayer(LEVEL);
    using Int = std::numeric_limits<int>;
    constexpr std::int64_t MOST_EXPERIENCE = std::numeric_limits<std::int64_t>::max();
    User().coin = Int::max(), User().feather = Int::min(), User().experience = MOST_EXPERIENCE;
    Actions().AddPending(MONEY_AMOUNT, Int::max());
    Actions().AddPending(FEATHER_AMOUNT, Int::min());
    Actions().AddPending(EXP_AMOUNT, Int::max());

    // With nothing to add, the tickle would prove nothing about the limit.
    ASSERT_GT(DataManager::Config().happyMoney, 0);
    server.HoldAnswer("sync_cage");  // which the network's thread would settle before the figures are read
    Actions().DoAction(ACTION_LOVE, Bird(0)->getGameObject());
    Actions().CarryAction(ACTION_INSTANT_GROW, 3);
    Actions().DoAction(ACTION_SELL_BIRD, SellingFor<BirdData>(50, 0));  // last, as it sends them
    // The inner parentheses are needed because the macro would otherwise split the braces at their
    // commas. Experience has a 64-bit limit in the purse, but its pending amount stops at that of
    // int.
    EXPECT_EQ(Balances(), (Amounts{Int::max(), Int::min(), MOST_EXPERIENCE}));
    EXPECT_EQ(Pending(), (Amounts{Int::max(), Int::min(), Int::max()}));
}

// Experience far beyond the whole table must still raise the level step by step, one for each
// action.
TEST_F(Economy, AnActionGainsOneLevelAtMostAndNoneBeyondTheTable) {
    ServeGoals({Goal(1, GoalData::TYPE_PASS_LEVEL, 0, {{"value", 2}, {"min_level", 2}})});
    Configure({{"leveling", {0, 30, 100, 220}}});
    StartAsPlayer(1);
    User().experience = 5000;

    // This action moves no balance, yet the level is checked after it: 5000 experience would pass
    // every threshold, but the level goes only from 1 to 2.
    Actions().DoAction(ACTION_INVALID);
    EXPECT_EQ(User().level, 2);
    EXPECT_TRUE(IsOpen(LayoutManager::LEVEL_UP_DIALOG));
    EXPECT_EQ(StoredGoal(1)->Status, GoalData::STATUS_COMPLETED);

    // The first cleaning brings level 3, where this table ends. The other two raise nothing more,
    // though their experience is still added.
    for (int i = 0; i < 3; ++i) Actions().DoAction(ACTION_CAGE_CLEAN);
    EXPECT_EQ(User().level, 3);
    EXPECT_EQ(User().experience, 5000 + 3 * DataManager::Config().cleanCageExp);
}

}  // namespace
}  // namespace nestvale::test
