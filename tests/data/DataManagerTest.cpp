/*
 * Checks how balances sent by the server are merged into the signed-in profile, and how claimed
 * goals are reported back. A merge adds the amounts still pending in the game to the server's
 * figures, and change numbers together with the outbox decide whether those figures may be taken
 * at all. The goal tests queue a scripted answer, send the sync request, and read the result from
 * the goal object that they share with the store.
 */
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/DbAdapter.h"
#include "data/PreferenceManager.h"
#include "server/Command.h"
#include "server/Outbox.h"
#include "support/ExpectedErrors.h"
#include "support/core/ClientFixture.h"
#include "support/core/DataFixture.h"

namespace nestvale {
namespace {

using testing::ElementsAre;

class EventMergeTest : public test::DataFixture {
protected:
    // Handles the events and then runs one frame, so a test sees the state after that frame and
    // not in the middle of the handling.
    static void Merge(const char* events) {
        DataManager::HandleEvents(Json::parse(events));
        RunFrames(1);
    }

    // Needs a profile: DataManager::User() throws when nobody is signed in.
    static std::tuple<int, int, std::int64_t> Balances() {
        const UserData& user = DataManager::User();
        return {user.coin, user.feather, user.experience};
    }

    static constexpr char EVENTS[] = R"({"money": 600, "feather": 20, "experience": 900})";
};

TEST_F(EventMergeTest, AddsWhatIsPendingToEachBalanceAndChecksTheLevelEachTime) {
    SignIn();
    game->pending = PendingAmounts{30, -2, 5};
    Merge(EVENTS);
    // 600 + 30, 20 - 2 and 900 + 5.
    EXPECT_EQ(Balances(), std::tuple(630, 18, 905));
    // Lower experience too: a report that the server refused takes its experience away with its entry.
    Merge(R"({"money": 1, "feather": 2, "experience": 3})");
    // The pending amounts are added to the new server figures, not to the balances shown before: 1
    // + 30, 2 - 2 and 3 + 5.
    EXPECT_EQ(Balances(), std::tuple(31, 0, 8));
    EXPECT_THAT(game->Calls(), ElementsAre("CheckLevelUp", "ShowBalances", "CheckLevelUp", "ShowBalances"));
    EXPECT_EQ(PreferenceManager::getInstance().getCoins(), 31);
    // The merge stores the coins in the preferences but leaves the experience there at its
    // default.
    EXPECT_EQ(PreferenceManager::getInstance().getExperience(), "-1");
}

TEST_F(EventMergeTest, ABalanceBeyondWhatTheGameCountsStopsAtItsLimitWithItsPending) {
    SignIn();
    game->pending = PendingAmounts{30, -2};
    Merge(R"({"money": 3000000000, "feather": "-2147483648", "experience": "99999999999999999999"})");
    using Int = std::numeric_limits<int>;
    // Adding 30 to the largest int, or -2 to the smallest, would overflow, so the sum is held at
    // the limit as well as the figure read.
    EXPECT_EQ(Balances(), std::tuple(Int::max(), Int::min(), std::numeric_limits<std::int64_t>::max()));
    EXPECT_THAT(test::LoggedLines(), testing::Contains(testing::HasSubstr("\"money\": 3000000000 is beyond")));
}

TEST_F(EventMergeTest, NeedsAllThreeKeysAProfileAndTheEconomy) {
    Merge(EVENTS);
    SignIn();
    Merge(R"({"money": 1, "feather": 2})");
    game->pending.reset();
    Merge(EVENTS);
    // None of the three merges so far counted: the first had no profile, the second no experience,
    // the third no pending amounts. These are the balances from signing in.
    EXPECT_EQ(Balances(), std::tuple(500, 25, 700));

    game->pending.emplace();
    game->onScreen = false;
    Merge(EVENTS);
    // Off screen the coins and feathers are still taken, but the experience stays at 700 and
    // neither the level check nor the display is called.
    EXPECT_EQ(Balances(), std::tuple(600, 20, 700));
    EXPECT_THAT(game->Calls(), ElementsAre());
}

TEST_F(EventMergeTest, TakesOnlyBalancesAsNewAsThoseShownAndThatTellWhatOnItsWayTheyHold) {
    SignIn(R"({"user_info": {"change": 8}})");
    const std::string& me = DataManager::User().id;
    EXPECT_EQ(DataManager::NewestChangeOf(me), 8);
    EXPECT_EQ(DataManager::NewestChangeOf("2"), 0) << "another player's";
    Merge(R"({"money": 1, "feather": 2, "experience": 3, "change": 7, "applied": []})");
    EXPECT_EQ(Balances(), std::tuple(500, 25, 700)) << "older than the profile";
    // The same change number as the profile's is new enough; only a lower one is refused.
    Merge(R"({"money": 600, "feather": 20, "experience": 900, "change": 8, "applied": [4]})");
    EXPECT_EQ(Balances(), std::tuple(600, 20, 900));

    // A request composed after change 8, and 40 changes since, of which 32 are listed but not it.
    Outbox::Open(dataFolder.GetPath() / "outbox.json");
    Outbox::Get().Journal({.player = me,
                           .command = Command::SYNC_CAGE,
                           .method = "POST",
                           .address = "t=sync_cage&sig=ab&r=77",
                           .knownChange = DataManager::NewestChangeOf(me)});
    // With 40 changes since number 8 and 32 entries in "applied", 8 are unaccounted for, and
    // request 77 could be among them. Taking the balances could then count its effect twice or not
    // at all.
    Json events = Json::parse(R"({"money": 700, "feather": 20, "experience": 900, "change": 48})");
    events["applied"] = std::vector<int>(32, 5);
    Merge(events.dump().c_str());
    EXPECT_EQ(Balances(), std::tuple(600, 20, 900)) << "it may hold the request, or not";
    // One change since number 8 and one entry that names another request: 77 is surely not
    // included, so these balances can be taken.
    Merge(R"({"money": 650, "feather": 20, "experience": 900, "change": 9, "applied": [5]})");
    EXPECT_EQ(Balances(), std::tuple(650, 20, 900));
    EXPECT_EQ(DataManager::NewestChangeOf(me), 9);

    // An older answer's handler showed what its request paid, which the newest balances hold.
    DataManager::User().coin += 20;
    Merge(R"({"money": 630, "feather": 20, "experience": 900, "change": 8, "applied": []})");
    // The coins stood at 670 after the 20 were added. The older answer's 630 is not taken, yet its
    // arrival puts back the newest known 650.
    EXPECT_EQ(Balances(), std::tuple(650, 20, 900));
    EXPECT_EQ(DataManager::NewestChangeOf(me), 9);
    Outbox::Close();
}

class ClaimedGoalsTest : public test::ClientFixture {
protected:
    // Members are initialised before this body runs, so the goal exists although it is declared
    // last.
    ClaimedGoalsTest() {
        goal->Status = GoalData::STATUS_CLAIMED;
        DbAdapter::GetInstance().CreateOrUpdateGoal(goal);
    }

    // Runs before the base class is torn down, so the store is dropped while the fixture's parts
    // still exist.
    ~ClaimedGoalsTest() override { DbAdapter::ClearInstance(); }

    // The answer has to be queued before the request goes out. If nothing is left to report, no
    // request is sent and the answer goes unused.
    void Report(const char* answer) {
        test::ScriptedServer::Reply reply;
        reply.body = answer;
        server.Answer(API, reply);
        DataManager::GetInstanse().SendSyncRequest();
        Settle();
    }

    const std::shared_ptr<GoalData> goal = std::make_shared<GoalData>(test::GoalJson(R"({"goal_id": 7})"));
};

TEST_F(ClaimedGoalsTest, AreReportedUntilTheServerAcknowledgesThem) {
    Report(R"({"claimed_goals": 0})");
    EXPECT_EQ(goal->Synced, 0);
    Report(R"({"claimed_goals": 1})");
    Report("{}");
    // A count of 0 acknowledges nothing, so goal 7 is sent again; after the 1 the third call has
    // nothing to send, which makes two requests.
    const auto requests = server.Requests(API);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(Util::URLDecode(requests.at(0).body), testing::HasSubstr(R"(sync={"claimed_goals":[7]})"));
}

TEST_F(ClaimedGoalsTest, AnAnswerThatIsNoObjectEndsInTheAlert) {
    const test::ExpectedErrors errors;
    Report("[]");
    EXPECT_EQ(goal->Synced, 0);
    EXPECT_THAT(game->Calls(), testing::Contains("ShowFailureAlert"));
}

}  // namespace
}  // namespace nestvale
