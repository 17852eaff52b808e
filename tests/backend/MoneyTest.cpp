/*
 * Sends commands to a test server and checks what they do to a player's coins, feathers and
 * experience. Two helpers carry most tests: GainOf measures the change one command makes, and
 * ExpectRefused demands an error and an untouched player. Expected amounts mostly come from the
 * server's own tables and settings, so a new price needs no new test. The steps of a test share
 * one server and one clock, so their order matters: a second claim behaves differently because the
 * first one happened. The later tests write balances directly, to start at the ends of the 32-bit
 * range or beyond them.
 */
#include <cstdint>
#include <limits>

#include "backend/TestServer.h"

namespace backend::test {
namespace {

// A signed change of the three balances, and in some tests the balances themselves. Left-out
// members are zero, so Gain{-5} is a loss of five coins and nothing else.
struct Gain {
    std::int64_t coins = 0;
    std::int64_t feathers = 0;
    std::int64_t experience = 0;

    // Compares all three members, so an expectation that names only coins also demands that
    // feathers and experience stay put.
    bool operator==(const Gain&) const = default;
    // GoogleTest finds this by argument-dependent lookup and uses it for failure messages, which
    // would otherwise show raw bytes.
    friend void PrintTo(const Gain& gain, std::ostream* out) {
        *out << gain.coins << " coins, " << gain.feathers << " feathers, " << gain.experience << " experience";
    }
};

const Gain NOTHING;

class MoneyTest : public ServerTest {
protected:
    /// What the answer's "events" add to the balances stored before the command.
    Gain GainOf(const Client& client, const std::string& word, const Json& params = Json::object()) {
        // Must be read before the command is sent, because "events" holds totals and not changes:
        // 500 coins stored before and "money" 450 after give -50.
        const Player before = server->ReadPlayer(client.id);
        const Json answer = client.Send(word, params);
        // Many commands answer without a status, and that counts as "ok".
        EXPECT_EQ(answer.value("status", "ok"), "ok");
        const Json& events = answer.at("events");
        // The total told to the client must be the one that was stored, or the two would drift
        // apart.
        EXPECT_EQ(events.at("money"), server->ReadPlayer(client.id).coins);
        return {events.at("money").get<std::int64_t>() - before.coins,
                events.at("feather").get<std::int64_t>() - before.feathers,
                events.at("experience").get<std::int64_t>() - before.experience};
    }

    /// Refused as an error, even by a command that answers with a status, and with nothing changed.
    void ExpectRefused(const Client& client, const std::string& word, const Json& params,
                       const std::string& reason = "balance_out_of_range") {
        const Player before = server->ReadPlayer(client.id);
        const Reply reply = client.Try(word, params);
        EXPECT_EQ(reply.status, REFUSED) << word << " " << params;
        // Compares the whole text, so the body may hold nothing besides the reason.
        EXPECT_EQ(reply.body, Json({{"error", reason}}).dump()) << word << " " << params;
        const Player after = server->ReadPlayer(client.id);
        // The whole record is compared, not just the balances. If the balances printed here look
        // right, some other field has changed.
        EXPECT_TRUE(after == before) << word << " " << params << " changed the player, to "
                                     << testing::PrintToString(Gain{after.coins, after.feathers, after.experience});
    }

    // A missing key throws and fails the test, so a misspelt one cannot pass as a price of zero.
    int Bird(Id id, const char* key) const { return Entry("parrots", id).at(key); }
    int Item(Id id, const char* key) const { return Entry("items", id).at(key); }
};

TEST_F(MoneyTest, ASyncAddsItsSignedAmountsButNotItsStatistics) {
    // The last four keys only count what happened. The exact gain below shows that they add no
    // charge of their own.
    const Json sync = {{"sending_money", -9000}, {"sending_feather", -7}, {"sending_exp", 12}, {"rouletteSpin", 2},
                       {"instantGrow", 1},       {"breedSpeedUp", 3},     {"eggHatch", 1}};
    EXPECT_EQ(GainOf(ann, "sync_cage", sync), (Gain{-9000, -7, 12}));
    // The sync took more coins than ann had and was still accepted, so a balance may go below
    // zero.
    EXPECT_LT(ann.UserInfo().at("money"), 0) << "pending amounts may still be on their way";
    EXPECT_EQ(GainOf(ann, "sync_cage"), NOTHING);
}

TEST_F(MoneyTest, ABirdCostsItsPriceUnlessItComesWithAnOffer) {
    Json order = {{"parrot_id", 11}, {"name", "Pip"}, {"gender", 1}, {"stage", "teenage"}, {"inventory", 0}};
    // Bird 11 is priced in coins and bird 13 in feathers, under different keys; both give
    // experience.
    EXPECT_EQ(GainOf(ann, "buy_parrot", order), (Gain{-Bird(11, "price"), 0, Bird(11, "buy_exp")}));
    order["parrot_id"] = 13;
    EXPECT_EQ(GainOf(ann, "buy_parrot", order), (Gain{0, -Bird(13, "buy_price_feather"), Bird(13, "buy_exp")}));
}

TEST_F(MoneyTest, ItemsAndThemesCostTheirSalePriceUnlessFree) {
    EXPECT_EQ(GainOf(ann, "buy_item", {{"item_id", 302}, {"free", 0}}),
              (Gain{-Item(302, "price"), 0, Item(302, "buy_exp")}));
    // "free" drops the price but not the experience.
    EXPECT_EQ(GainOf(ann, "buy_item", {{"item_id", 302}, {"free", 1}}), (Gain{0, 0, Item(302, "buy_exp")}));

    // The 9 / 10 below is right only for a sale of 10 percent, so stop here if the table changes.
    ASSERT_EQ(Item(4, "sale"), 10);
    // Multiplies before dividing, and the division cuts toward zero: a price of 15 gives -135 / 10
    // = -13. Themes give no experience.
    EXPECT_EQ(GainOf(ann, "buy_theme", {{"item_id", 4}, {"free", 0}}), (Gain{-Item(4, "price") * 9 / 10}));
    // A theme already owned is accepted again without a second charge.
    EXPECT_EQ(GainOf(ann, "buy_theme", {{"item_id", 4}, {"free", 0}}), NOTHING);
    EXPECT_EQ(GainOf(ann, "set_theme", {{"theme_id", 4}}), NOTHING);
    EXPECT_EQ(ann.Cage().at("current_theme"), 4);
}

TEST_F(MoneyTest, EachCageCostsItsSlotsPriceInItsCurrency) {
    const Json& slots = config.at("cages");
    // Starts at 1 and goes up in order, adding one cage per slot. No slot gives experience.
    for (std::size_t index = 1; index < slots.size(); ++index) {
        const int price = slots.at(index).at("price");
        EXPECT_EQ(GainOf(ann, "add_cage", {{"cage_index", index}}),
                  slots.at(index).at("type") == "coin" ? Gain{-price} : (Gain{0, -price}));
    }
    // One past the last slot is refused.
    EXPECT_EQ(ann.Try("add_cage", {{"cage_index", slots.size()}}).status, REFUSED);
}

TEST_F(MoneyTest, BreedingCostsOnlyTheElixir) {
    Json order = {{"mother_id", ann.BirdId(0)}, {"father_id", ann.BirdId(1)}, {"gender", 0}, {"breed_type", 2}};
    // Without "elixir_id" the breeding is free; the same pair then breeds again with one, so the
    // elixir's price is the only difference.
    EXPECT_EQ(GainOf(ann, "breeding_new", order), NOTHING);
    const Json& elixir = config.at("elixir").back();
    order["elixir_id"] = elixir.at("id");
    EXPECT_EQ(GainOf(ann, "breeding_new", order), (Gain{0, -elixir.at("price").get<int>()}));
}

TEST_F(MoneyTest, ASalePaysOnceAndAWishOnlyAfterItsPeriod) {
    const Json sale = {{"user_parrot_id", ann.BirdId(0)}};
    EXPECT_EQ(GainOf(ann, "sell_parrot", sale), Gain{Bird(11, "sell_price_coins")});
    // The bird left with the first sale, so the same id cannot be sold twice.
    EXPECT_EQ(ann.Try("sell_parrot", sale).status, REFUSED);
    EXPECT_EQ(GainOf(ann, "sell_item", {{"user_item_id", ann.ItemId(0)}}), Gain{Item(301, "sell_price_coins")});

    const auto sellWish = [this](Id wish) {
        return GainOf(ann, "sell_item", {{"user_item_id", wish}, {"inventory", 2}});
    };
    // Before the period is over the sale still succeeds, but pays nothing.
    EXPECT_EQ(sellWish(server->AddItem(ann.id, 305, Place::WishList)), NOTHING);
    now = Setting("wishlist_claim_time");
    // The clock does not move between AddItem and the sale, yet the wish pays. The period is
    // therefore not counted from the moment this item was added.
    EXPECT_EQ(sellWish(server->AddItem(ann.id, 305, Place::WishList)), Gain{Item(305, "sell_price_coins")});
}

TEST_F(MoneyTest, AChestPaysOncePerFillingAndAVisitorTheFriendAmounts) {
    const Gain own{Setting("chest_money"), Setting("chest_feather"), Setting("chest_exp")};
    // This really sends the command. On a full chest it would empty it, so call it only where a
    // refusal is expected.
    const auto emptied = [](const Client& client) { return client.Try("set_open_chest").status == REFUSED; };
    EXPECT_EQ(GainOf(ann, "set_open_chest"), own);
    EXPECT_TRUE(emptied(ann));
    EXPECT_EQ(ann.UserInfo().at("open_chest"), 0);

    // The same player looking at bob's cage. Ann's own chest is already empty by now, which must
    // not stop her from opening his.
    const Client visitor = ann.At(bob.cage);
    EXPECT_EQ(visitor.Cage().at("cageChestMoneyIsUsed"), 0);
    EXPECT_EQ(GainOf(visitor, "set_open_chest"), (Gain{Setting("friend_chest_money"), 0, Setting("friend_chest_exp")}));
    EXPECT_TRUE(emptied(visitor));
    EXPECT_EQ(visitor.Cage().at("cageChestMoneyIsUsed"), 1);
    // The visitor's opening leaves the owner's own filling untouched, so bob still gets the full
    // amounts.
    EXPECT_EQ(GainOf(bob, "set_open_chest"), own);

    // A day later the chest is full again.
    now += DAY;
    EXPECT_EQ(GainOf(ann, "set_open_chest"), own);
}

TEST_F(MoneyTest, CleaningPaysOnlyForTheDirtyCageOnScreen) {
    const Gain reward{Setting("clean_cage_money"), 0, Setting("clean_cage_exp")};
    const Json ownCage = {{"user_cage_id", ann.cage}};
    // The parameter names ann's cage while she looks at bob's. The cage on screen is the one
    // cleaned, and hers is still dirty for the reward below.
    EXPECT_EQ(GainOf(ann.At(bob.cage), "clean_cage", ownCage), reward);
    EXPECT_EQ(bob.Cage().at("dirty"), 0);

    EXPECT_EQ(GainOf(ann, "clean_cage", ownCage), reward);
    // Cleaning a clean cage is accepted and pays nothing, unlike a second opening of a chest,
    // which is refused.
    EXPECT_EQ(GainOf(ann, "clean_cage", ownCage), NOTHING);
    now += DAY;
    EXPECT_EQ(GainOf(ann, "clean_cage", ownCage), reward);
}

TEST_F(MoneyTest, AGiftPaysWhatWasStoredAndAnEarlyClaimCostsFeathers) {
    // The request claims 9999 feathers, but the stored gift is 150 coins, and the stored gift is
    // what gets paid.
    const Json claim = {{"gift_id", server->AddGift(ann.id, "coin", 150, 600)},
                        {"type", "feather"},
                        {"good_id", 9999},
                        {"instant_claim_feather", 1}};
    // The coins come from the gift, and the single feather is the price of claiming it early.
    EXPECT_EQ(GainOf(ann, "open_easter_gift", claim), (Gain{150, -1}));
    EXPECT_EQ(ann.Try("open_easter_gift", claim).status, REFUSED);
    // A gift added without a fourth argument can be opened at once, at no cost.
    EXPECT_EQ(GainOf(ann, "open_easter_gift", {{"gift_id", server->AddGift(ann.id, "feather", 3)}}), (Gain{0, 3}));

    // Selling a stored bird pays nothing; with "claim_early" it even costs a feather.
    EXPECT_EQ(GainOf(ann, "sell_gift", {{"gift_id", server->AddGift(ann.id, "bird", 11)}}), NOTHING);
    EXPECT_EQ(GainOf(ann, "sell_gift", {{"gift_id", server->AddGift(ann.id, "bird", 11)}, {"claim_early", 1}}),
              (Gain{0, -1}));
}

TEST_F(MoneyTest, AnOfferIsPaidForAndHandedOutOnceWhicheverDeviceTakesIt) {
    // A copy, because the offer disappears from the player's info once it is taken and its amounts
    // are needed until the end.
    const Json offer = ann.UserInfo().at("user_offers").at(0);
    // The reward's amounts are sent as strings, hence the parsing.
    const auto amount = [&offer](const char* key) { return std::stoi(offer.at("reward").at(key).get<std::string>()); };
    const Json take = {{"user_offer_id", offer.at("user_offer_id")}};
    const Json bird = {
        {"parrot_id", amount("creature_id")}, {"name", "Pip"}, {"gender", 1}, {"stage", "adult"}, {"inventory", 1}};
    const Json theme = {{"item_id", amount("theme_id")}, {"free", 1}};
    const auto inventory = [this] { return ann.Send("get_inventory_items").at("parrots").size(); };

    // Nothing is given away before the take, and the take pays what the server's offer says, less its price.
    ExpectRefused(ann, "buy_parrot", bird, "not_offered");
    ExpectRefused(ann, "buy_theme", theme, "not_offered");
    // The discount price is paid in feathers, so the feather part is the reward less that price,
    // and may be negative.
    EXPECT_EQ(GainOf(ann, "set_offer_end_date", take),
              (Gain{amount("coin_amount"), amount("feather_amount") - amount("discount_price")}));
    // The take has already paid for the bird, which now brings neither a price nor the usual
    // experience.
    EXPECT_EQ(GainOf(ann, "buy_parrot", bird), NOTHING);
    EXPECT_EQ(GainOf(ann, "buy_theme", theme), NOTHING);
    EXPECT_EQ(inventory(), 1U);

    // The other device still shows the offer: its take, bird and theme are refused, and cost nothing.
    ExpectRefused(ann, "set_offer_end_date", take, "offer_taken");
    ExpectRefused(ann, "buy_parrot", bird, "not_offered");
    ExpectRefused(ann, "buy_theme", theme, "not_offered");
    EXPECT_EQ(inventory(), 1U);
    EXPECT_TRUE(ann.UserInfo().at("user_offers").empty());
    // The refused second round must not take back the theme that the first one gave.
    EXPECT_TRUE(server->ReadPlayer(ann.id).themes.contains(amount("theme_id")));
}

TEST_F(MoneyTest, AnOfferThatHasEndedIsRefused) {
    const Json offer = bob.UserInfo().at("user_offers").at(0);
    // "end_date" is the time left, so adding it to the clock lands exactly on the end, and that
    // moment already counts as ended.
    now += offer.at("end_date").get<Seconds>();
    ExpectRefused(bob, "set_offer_end_date", {{"user_offer_id", offer.at("user_offer_id")}}, "offer_ended");
}

TEST_F(MoneyTest, AnAdPaysTheServersAmountOnce) {
    const Json ad = Get(ann.port, "/appservice/api.php?t=get_all_ads&market=2").Parsed().at("xpromotion").at(0);
    // The value the client asks for is ignored; the server's own "reward_value" for this ad is
    // paid.
    const Json reward = {{"ad_id", ad.at("ad_id")}, {"reward_type", "feather"}, {"reward_value", 9999}};
    EXPECT_EQ(GainOf(ann, "set_ad_reward_recieved", reward), (Gain{0, ad.at("reward_value")}));
    // A repeated claim is answered normally and pays nothing, and the ad is still listed only
    // once.
    EXPECT_EQ(GainOf(ann, "set_ad_reward_recieved", reward), NOTHING);
    EXPECT_EQ(ann.UserInfo().at("rewarded_ads"), Json::array({ad.at("ad_id")}));
}

TEST_F(MoneyTest, ClubsAndGoalsRecordedAgainChangeOnlyState) {
    EXPECT_EQ(
        GainOf(ann, "add_clan", {{"name", "Nest"}, {"icon", "flag-1"}, {"clan_type_id", 1}, {"required_rating", 1}}),
        NOTHING);
    EXPECT_EQ(GainOf(ann, "sync", {{"sync", R"({"claimed_goals":[7,4]})"}}), NOTHING);
    // Goal 4 was recorded by the sync before, so only 12 is new and the count is 1.
    EXPECT_EQ(ann.Send("sync", {{"sync", R"({"claimed_goals":[4,12]})"}}).at("claimed_goals"), 1);
    // Kept in numeric order without repeats, whatever order the reports came in.
    EXPECT_EQ(ann.UserInfo().at("completed_goals"), "4,7,12");
}

// Two devices of one player are one client here: each request is new, so the second report of a thing is applied
// anew, and must find the thing settled.
TEST_F(MoneyTest, EachReportedThingPaysOrCostsOnceWhoeverReportsItFirst) {
    const Id egg = server->AddBird(ann.id, 11, Gender::Male, Stage::Egg);
    const Id producer = server->AddItem(ann.id, 361);
    server->EditPlayer(ann.id,
                       [&](Player& player) { std::ranges::find(player.items, producer, &Item::id)->producesAt = now; });
    // Builds a sync that reports the egg as already teenage, with a price only if one is given.
    const auto speedUp = [egg](std::optional<int> price) {
        Json bird = {{"user_parrot_id", std::to_string(egg)},
                     {"hunger", 50},
                     {"happiness", 50},
                     {"stage", "teenage"},
                     {"can_breed", 0}};
        if (price) bird["speed_up_feather"] = *price;
        return Json{{"parrots", Json::array({bird}).dump()}};
    };
    // Only the report of the speed-up moves the bird on, so that a later one cannot take its place for free.
    EXPECT_EQ(GainOf(ann, "sync_cage", speedUp(std::nullopt)), NOTHING);
    // The egg was added last, so it is at the back. The report without a price did not advance it.
    EXPECT_EQ(server->ReadPlayer(ann.id).birds.back().StageAt(now), Stage::Egg);
    Json touchOfGreen;
    for (const Json& goal : ann.Send("get_goals")) {
        if (goal.at("goal_id") == 7) touchOfGreen = Json::parse(goal.at("reward").get<std::string>());
    }
    const struct {
        const char* word;
        Json params;
        Gain once;
        /// The refusal's reason; or the key of the answer's list that names the thing, and its entry.
        std::string refusal;
        // Null marks a command that refuses the second attempt. Any other value is the entry that
        // the answer must list as settled.
        Json settled = nullptr;
    } cases[] = {
        {"sync", {{"sync", R"({"rewarded_goals":[7]})"}}, {50, 0, 10}, "settled_goals", 7},
        {"sync", {{"sync", R"({"skipped_goals":[4]})"}}, {0, -Setting("goal_skip_feather")}, "settled_goals", 4},
        {"set_open_chest", {}, {Setting("chest_money"), Setting("chest_feather"), Setting("chest_exp")}, "chest_empty"},
        {"claim_pearl", {{"user_item_id", producer}}, {0, Setting("oyster_claim_feather")}, "pearl_not_ready"},
        {"sync_cage", speedUp(2), {0, -2}, "settled_birds", std::to_string(egg)},
    };
    // Ties the 50 coins and 10 experience written in the first case to the reward the server
    // announces for goal 7.
    ASSERT_EQ(touchOfGreen, Json({{"Coin", 50}, {"Exp", 10}}));
    for (const auto& [word, params, once, refusal, settled] : cases) {
        SCOPED_TRACE(word + (" " + params.dump()));
        EXPECT_EQ(GainOf(ann, word, params), once);
        // A command about one thing refuses a repeat. A sync may carry other news too, so it
        // succeeds and lists the thing under the key held in "refusal".
        if (settled.is_null()) {
            const Player before = server->ReadPlayer(ann.id);
            const Reply again = ann.Try(word, params);
            EXPECT_EQ(again.status, REFUSED);
            EXPECT_EQ(again.body, Json({{"error", refusal}}).dump());
            EXPECT_TRUE(server->ReadPlayer(ann.id) == before);
        } else {
            // Experience stays zero on both sides, so this compares coins and feathers.
            const Gain before{server->ReadPlayer(ann.id).coins, server->ReadPlayer(ann.id).feathers};
            EXPECT_EQ(ann.Send(word, params).value(refusal, Json()), Json::array({settled}));
            EXPECT_EQ((Gain{server->ReadPlayer(ann.id).coins, server->ReadPlayer(ann.id).feathers}), before);
        }
    }
    // The loop claimed goal 7 and skipped goal 4. Here the two are swapped, and both must still
    // count as settled.
    EXPECT_EQ(ann.Send("sync", {{"sync", R"({"skipped_goals":[7],"rewarded_goals":[4]})"}}).at("settled_goals"),
              Json::array({4, 7}))
        << "a goal is settled once, by its claim or its skip";
    // A negative price would hand out feathers, so it is refused, as is a goal that does not
    // exist.
    EXPECT_EQ(ann.Try("sync_cage", speedUp(-1)).status, REFUSED);
    EXPECT_EQ(ann.Try("sync", {{"sync", R"({"rewarded_goals":[99999]})"}}).status, REFUSED);
}

TEST_F(MoneyTest, TheLevelFollowsExperienceAndStaysInsideTheTable) {
    const Json& ends = config.at("leveling");
    // Stops one point short of the second level. If it begins at 100, 99 points leave the level at
    // 1 and the next point makes it 2.
    ann.Send("sync_cage", {{"sending_exp", ends.at(1).get<int>() - 1}});
    EXPECT_EQ(ann.UserInfo().at("level"), 1);
    ann.Send("sync_cage", {{"sending_exp", 1}});
    EXPECT_EQ(ann.UserInfo().at("level"), 2);
    // Goes past the last entry, where the level stays at the table's size less one: 30 for a table
    // of 31 entries.
    ann.Send("sync_cage", {{"sending_exp", ends.back()}});
    EXPECT_EQ(ann.UserInfo().at("level"), ends.size() - 1);
}

/// What the client reads; see the server's own bounds.
constexpr std::int64_t MOST = std::numeric_limits<std::int32_t>::max();
// Both limits are held in 64 bits, so tests can form values just outside the range without
// overflow.
constexpr std::int64_t LEAST = std::numeric_limits<std::int32_t>::min();

class BalanceLimitTest : public MoneyTest {
protected:
    // Writes the record directly instead of through a command, so a test can start from balances
    // that no command would allow.
    void SetBalances(std::int64_t coins, std::int64_t feathers, std::int64_t experience) {
        server->EditPlayer(ann.id, [&](Player& player) {
            player.coins = coins, player.feathers = feathers, player.experience = experience;
        });
    }
};

TEST_F(BalanceLimitTest, ASyncThatWouldLeaveTheRangeIsRefusedWhole) {
    // A harmless bird report travels with each bad amount. Since the player must stay the same, it
    // may not be applied either.
    const Json birds = Json::array({{{"user_parrot_id", ann.BirdId(0)}, {"hunger", 1}, {"happiness", 1}}});
    const struct {
        std::int64_t coins, feathers, experience;
        const char* key;
        std::string amount;
    } cases[] = {
        {MOST - 10, 0, 0, "sending_money", "11"},
        {LEAST + 5, 0, 0, "sending_money", "-6"},
        {0, MOST, 0, "sending_feather", "1"},
        {0, LEAST, 0, "sending_feather", "-1"},
        {0, 0, MOST, "sending_exp", "1"},
        {0, 0, 0, "sending_money", "3000000000"},
        {5, 0, 0, "sending_money", "9223372036854775807"},
        {0, -5, 0, "sending_feather", "-9223372036854775808"},
    };
    for (const auto& [coins, feathers, experience, key, amount] : cases) {
        SetBalances(coins, feathers, experience);
        ExpectRefused(ann, "sync_cage", {{key, amount}, {"parrots", birds.dump()}});
    }
    // Twenty digits do not fit 64 bits, so this fails as a number, with its own reason, before any
    // range matters.
    ExpectRefused(ann, "sync_cage", {{"sending_exp", "99999999999999999999"}}, "bad_sending_exp");

    // Landing exactly on a limit is allowed: MOST - 10 plus 10 is MOST, and LEAST + 10 less 10 is
    // LEAST.
    SetBalances(MOST - 10, LEAST + 10, MOST - 10);
    EXPECT_EQ(GainOf(ann, "sync_cage", {{"sending_money", 10}, {"sending_feather", -10}, {"sending_exp", 10}}),
              (Gain{10, -10, 10}));
}

TEST_F(BalanceLimitTest, ARewardOrSaleThatWouldLeaveTheRangeIsRefusedAndCanBeHadLater) {
    const Json offer = {{"user_offer_id", ann.UserInfo().at("user_offers").at(0).at("user_offer_id")}};
    const Json ad = {
        {"ad_id",
         Get(ann.port, "/appservice/api.php?t=get_all_ads&market=2").Parsed().at("xpromotion").at(0).at("ad_id")}};
    // Created before the loops because both use the same gifts: refused in the first, opened in
    // the second.
    const Json coinGift = {{"gift_id", server->AddGift(ann.id, "coin", 150)}};
    const Json featherGift = {{"gift_id", server->AddGift(ann.id, "feather", 3)}};
    const Json sale = {{"user_parrot_id", ann.BirdId(0)}};
    const Json item = {{"item_id", 302}, {"free", 1}};
    // The free item changes nothing but experience. With none to give, it would not leave the
    // range and could not be refused.
    ASSERT_GT(Item(302, "buy_exp"), 0);
    const Gain full{MOST, MOST, MOST};
    const struct {
        Gain balances;
        const char* word;
        Json params;
    } cases[] = {
        {full, "set_open_chest", {}},
        {full, "set_offer_end_date", offer},
        {full, "set_ad_reward_recieved", ad},
        {full, "open_easter_gift", coinGift},
        {full, "open_easter_gift", featherGift},
        {full, "sell_parrot", sale},
        {full, "buy_item", item},
        {{LEAST, LEAST}, "buy_parrot", {{"parrot_id", 11}, {"name", "Pip"}, {"gender", 1}, {"stage", "teenage"}}},
        {{LEAST, LEAST}, "add_cage", {{"cage_index", 1}}},
    };
    for (const auto& [balances, word, params] : cases) {
        SetBalances(balances.coins, balances.feathers, balances.experience);
        ExpectRefused(ann, word, params);
    }

    // The same commands now succeed from zero, which shows that a refusal used up neither the
    // offer, the ad, the gifts nor the bird.
    SetBalances(0, 0, 0);
    for (const auto& [balances, word, params] : cases) {
        EXPECT_EQ(ann.Try(word, params).status, 200) << word << " " << params;
    }
}

TEST_F(BalanceLimitTest, AClubsExperienceStaysInTheRangeToo) {
    const Id club =
        ann.Send("add_clan", {{"name", "Nest"}, {"icon", "flag-1"}, {"clan_type_id", 1}, {"required_rating", 1}})
            .at("clan_data")
            .at("id");
    server->EditClub(club, [](Club& record) { record.experience = MOST - 4; });
    ExpectRefused(ann, "add_clan_exp", {{"clan_id", club}, {"club_exp", 5}});
    // ExpectRefused looks at the player alone, so the club's record is checked here. Five more
    // would end one above MOST; four land on it.
    EXPECT_EQ(server->ReadClub(club).experience, MOST - 4);
    EXPECT_EQ(ann.Status("add_clan_exp", {{"clan_id", club}, {"club_exp", 4}}), "ok");
    EXPECT_EQ(server->ReadClub(club).experience, MOST);
}

TEST_F(BalanceLimitTest, ABalanceStoredBeyondTheRangeMayOnlyComeBack) {
    SetBalances(3'000'000'000, -3'000'000'000, 0);
    EXPECT_EQ(ann.UserInfo().at("money"), 3'000'000'000) << "the server tells what it holds";
    // Already above the range, so even one more coin is refused; likewise one feather less when
    // below it.
    ExpectRefused(ann, "sync_cage", {{"sending_money", 1}});
    ExpectRefused(ann, "sync_cage", {{"sending_feather", -1}});
    // Steps toward the range are accepted although 2,999,999,900 coins are still outside it.
    EXPECT_EQ(GainOf(ann, "sync_cage", {{"sending_money", -100}, {"sending_feather", 100}, {"sending_exp", 5}}),
              (Gain{-100, 100, 5}));
}

}  // namespace
}  // namespace backend::test
