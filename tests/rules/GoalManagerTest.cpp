/*
 * Runs goals from the served list through counting, completion, the reward dialog and the claim,
 * and checks both the game's and the server's record of them. Tests set up the goals and the
 * configuration before the player starts, because both are read at the start. Game events then
 * reach the goal singleton by type, and completed goals wait their turn for a dialog. Reopening
 * the game shows what was stored.
 */
#include "RulesFixture.h"
#include "data/ClanData.h"
#include "rules/GoalManager.h"
#include "screens/shop/GoalCompleteDialog.h"
#include "screens/shop/GoalsDialog.h"
#include "shell/dialog/LayoutManager.h"

namespace nestvale::test {
namespace {

using testing::ElementsAre;

constexpr int RESPIN = GoalData::TYPE_RESPIN, GIFT = GoalData::TYPE_PUT_GIFT;

class GoalRules : public RulesFixture {
protected:
    static GoalManager& Goals() { return GoalManager::getInstance(); }
    // The reward is JSON text inside the goal's JSON, so Paying(50) gives the key "reward" the
    // string {"Coin":50}.
    static Json Paying(int coins) { return {{"reward", Json{{"Coin", coins}}.dump()}}; }
    bool IsAnnouncing() const { return IsOpen(LayoutManager::GOAL_COMPLETE); }

    // Keeps the manager's order, so the tests check the sequence as well as the choice.
    static std::vector<std::int64_t> CurrentIds() {
        std::vector<std::int64_t> ids;
        for (const auto& goal : Goals().GetCurrentGoals(true)) ids.push_back(goal->Id);
        return ids;
    }

    /// What the next completion dialog pays.
    int ClaimNext() {
        // The balance is read once the dialog is open and before the tap, so the difference is
        // what this one claim paid.
        WaitUntil([&] { return IsAnnouncing(); }, 2);
        const int before = User().coin;
        Tap("Reward Dialog/Claim");
        Settle();
        return User().coin - before;
    }
};

TEST_F(GoalRules, GoalsCompletedTogetherArePaidOnceEachAndStayClaimed) {
    // The server pays the rewards of its own goals, which these show.
    ServeGoals({Goal(7, RESPIN, 1, Paying(50)), Goal(11, RESPIN, 1, Paying(60)), Goal(12, GIFT, 1, Paying(100)),
                Goal(4, GIFT, 5)});
    StartAsPlayer(5);
    const std::int64_t coins = ServerPlayer().coins;

    // One event completes goals 7 and 11 together. The gift below completes 12 and brings goal 4
    // to 1 of 5.
    Goals().HandleGoal(RESPIN);
    Wait(1.5f);
    Goals().HandleGoal(GIFT);  // while the first dialog is showing
    Wait(1.5f);
    EXPECT_EQ(ClaimNext(), 60);
    EXPECT_FALSE(IsAnnouncing());
    EXPECT_EQ(ClaimNext(), 50);
    EXPECT_EQ(ClaimNext(), 100);
    // A second claim of the same goal must neither open a dialog nor pay: the total stays 50 + 60
    // + 100 = 210.
    Goals().Claim(StoredGoal(12));
    Wait(2);
    EXPECT_FALSE(IsAnnouncing());

    // A new list version makes the next start download the goals again. Claimed ones must stay out
    // and goal 4 must keep its count. The second reopening has the same version and downloads
    // nothing.
    Configure({{"goal_list_version", 77}});
    Reopen();
    EXPECT_EQ(server.Sent("get_goals").size(), 2u);
    EXPECT_THAT(CurrentIds(), ElementsAre(4));
    EXPECT_EQ(StoredGoal(4)->CurCount, 1);
    EXPECT_THAT(ServerPlayer().claimedGoals, ElementsAre(7, 11, 12));
    EXPECT_EQ(ServerPlayer().coins, coins + 210);

    Reopen();
    EXPECT_EQ(server.Sent("get_goals").size(), 2u);
}

TEST_F(GoalRules, ADialogWaitsForTheCatalogueAndNeverCoversTheList) {
    ServeGoals({Goal(4, RESPIN, 1, Paying(40)), Goal(5, GIFT, 1)});
    // With the catalogue held back, the completed goal has to wait. It is announced after the
    // answer is released, not lost.
    server.HoldAnswer("get_shop_items");
    StartAsPlayer(5);
    WaitUntil([] { return Goals().isInitialized; });

    Goals().HandleGoal(RESPIN);
    Wait(1.2f);
    EXPECT_FALSE(IsAnnouncing());
    server.Behave("get_shop_items");
    EXPECT_EQ(ClaimNext(), 40);

    GameScene::instance->goalsDialogScript->Show();
    // Completed while the list is open, goal 5 gets no dialog even after the list closes, and it
    // stays among the current goals until it is claimed.
    Goals().HandleGoal(GIFT);
    GameScene::instance->goalsDialogScript->Hide();
    Wait(2);
    EXPECT_FALSE(IsAnnouncing());
    EXPECT_THAT(CurrentIds(), ElementsAre(5));
}

TEST_F(GoalRules, TheFirstFiveOpenGoalsAreCurrent) {
    // Neither is open at level 5: max_level 5 already shuts goal 1 out, and goal 2 starts at 6.
    std::vector goals{Goal(1, GIFT, 1, {{"max_level", 5}}), Goal(2, GIFT, 1, {{"min_level", 6}})};
    for (int id = 3; id <= 10; ++id) goals.push_back(Goal(id, GIFT, 1));
    ServeGoals(goals);
    StartAsPlayer(
        5, [&](backend::Id me) { server.EditPlayer(me, [](backend::Player& player) { player.claimedGoals = {4}; }); });
    EXPECT_THAT(CurrentIds(), ElementsAre(3, 5, 6, 7, 8));

    const int feathers = User().feather;
    // Skipping costs the 3 feathers given here and frees a place, which goal 9 takes at the end.
    Goals().SkipGoal(StoredGoal(5), 3);
    EXPECT_EQ(User().feather, feathers - 3);
    EXPECT_THAT(CurrentIds(), ElementsAre(3, 6, 7, 8, 9));
}

TEST_F(GoalRules, TheButtonComesBackWithTheGoalsOfANewLevel) {
    ServeGoals({Goal(1, GIFT, 1, {{"min_level", 6}})});
    StartAsPlayer(5);
    EXPECT_FALSE(CanTap("Goal Button"));

    User().LevelUp();
    // Picks the goals again for the new level, which brings in the one with min_level 6.
    Goals().UpdateGoalsFromDb();
    Wait(0.1f);
    EXPECT_TRUE(CanTap("Goal Button"));
}

TEST_F(GoalRules, EventsAndRecountsMoveOnlyTheGoalsThatTheyAreAbout) {
    constexpr int SPECIES = GoalData::TYPE_HAVE_X_BIRD_Y_SPECIE_Z_CAGE;
    ServeGoals({Goal(1, SPECIES, 9, {{"value", 1}, {"cage", 1}}), Goal(2, SPECIES, 9, {{"value", 1}, {"cage", 2}}),
                Goal(3, SPECIES, 9, {{"value", 1}}), Goal(4, SPECIES, 9, {{"value", 2}}),
                Goal(5, GoalData::TYPE_HAVE_X_ITEM_Y_ID_Z_CAGE, 9, {{"value", 301}, {"cage", 1}}),
                Goal(6, GoalData::TYPE_HAVE_X_FRIEND, 9), Goal(7, GoalData::TYPE_COIN_SPENDER, 50),
                Goal(8, GoalData::TYPE_HAVE_X_OF_Y_BIRDS_WITH_W_AMOUNT_OF_COLORS_IN_Z_CAGE, 9,
                     {{"value", 1}, {"params", R"({"colours_count": 4})"}}),
                Goal(9, GoalData::TYPE_JOIN_CHAT_ROOM, 0)});
    // Raises the limit from five, so that all nine goals are current and appear in the counts.
    Configure({{"goal_limit", 9}});
    StartAsPlayer(5);
    const auto counts = [] {
        std::vector<int> all;
        for (const auto& goal : Goals().GetCurrentGoals(false)) all.push_back(goal->CurCount);
        return all;
    };
    // Goals 1, 5 and 6 start from what the player already has. Goal 3, which names no cage, starts
    // at 0 and moves with events.
    EXPECT_THAT(counts(), ElementsAre(2, 0, 0, 0, 2, 1, 0, 0, 0));

    Bird(0)->birdData->baseColorsNames = {"red", "green", "blue", "white"};
    // Adds one to goals 1 and 3. Goal 2 is about another cage and goal 4 about another species.
    Goals().HandleGoal(SPECIES, 0, 1);
    Goals().HandleGoal(GoalData::TYPE_HAVE_X_OF_Y_BIRDS_WITH_W_AMOUNT_OF_COLORS_IN_Z_CAGE);
    // Spending is passed as a negative amount: 80 coins count towards goal 7 but stop at its
    // target of 50.
    Goals().SpendCoin(-80);
    EXPECT_THAT(counts(), ElementsAre(3, 0, 1, 0, 2, 1, 50, 1, 0));
    EXPECT_EQ(StoredGoal(7)->Status, GoalData::STATUS_COMPLETED);
    // A target of 0 does not complete the goal by itself; it takes the clan data set below.
    EXPECT_EQ(StoredGoal(9)->Status, GoalData::STATUS_CURRENT);

    User().clanData = std::make_shared<ClanData>();
    // Recounts from the real state. The event had raised goal 1 to 3 without a new bird, so it
    // falls back to 2.
    Goals().UpdateCurrentGoals();
    EXPECT_EQ(StoredGoal(1)->CurCount, 2);
    EXPECT_EQ(StoredGoal(9)->Status, GoalData::STATUS_COMPLETED);
}

TEST_F(GoalRules, TheConfigurationSwitchesThemOff) {
    Configure({{"show_goals", 0}});
    StartAsPlayer();
    Goals().HandleGoal(GIFT);
    EXPECT_TRUE(CurrentIds().empty());
    // The base constructor serves an empty list anyway, so the missing request is what shows that
    // goals are off.
    EXPECT_TRUE(server.Sent("get_goals").empty());
}

}  // namespace
}  // namespace nestvale::test
