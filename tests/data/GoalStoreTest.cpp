/*
 * Checks the text lines in which goals and achievements are stored, and the stores that keep them.
 * A goal goes from JSON into the store, which writes its file from a background thread after a
 * delay on the test's clock. Dropping the store with ClearInstance() stands for a restart: changes
 * are written out, and the next access reads them from the file. Tests of the delayed write must
 * wait for the thread in real time, since only the delay itself follows the test's clock.
 */
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/AchievementDbAdapter.h"
#include "data/DbAdapter.h"
#include "support/ExpectedErrors.h"
#include "support/core/DataFixture.h"

namespace nestvale {
namespace {

using namespace test;
using testing::ElementsAre;

class GoalStoreTest : public DataFixture {
protected:
    static DbAdapter& Store() { return DbAdapter::GetInstance(); }
    // A file that does not exist gives an empty list, which the tests use to show that nothing has
    // been written yet.
    static std::vector<std::string> FileLines() { return Util::ReadLinesFromFile(Constants::GOAL_DATA_FILE_PATH()); }

    // The caller gets the same object that was handed to the store, and can change it and store it
    // again.
    static std::shared_ptr<GoalData> Add(const char* changes) {
        auto goal = std::make_shared<GoalData>(GoalJson(changes));
        Store().CreateOrUpdateGoal(goal);
        return goal;
    }

    // value() throws when there are no goals at all, so that state cannot pass for an empty list.
    static std::vector<std::int64_t> Ids(const std::optional<Records<GoalData>>& goals) {
        std::vector<std::int64_t> ids;
        for (const auto& goal : goals.value()) ids.push_back(goal->Id);
        return ids;
    }

    template <typename Condition>
    static bool Eventually(Condition condition) {
        // Polls in real time, for ten seconds or somewhat longer, because another thread brings
        // the condition about.
        for (int tries = 0; tries < 10'000 && !condition(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return condition();
    }

    /// Lets the store's thread begin its wait, and ends that wait.
    void PassSaveDelay() {
        // Moving the clock before the thread waits would be lost on it: its delay would start from
        // the later time and not end.
        ASSERT_TRUE(Eventually([&] { return clock->WaitingThreads() == 1; }));
        clock->AdvanceSeconds(3);
    }
};

TEST_F(GoalStoreTest, TheLineHasSeventeenColumnsAndReadsBack) {
    const GoalData goal(GoalJson(R"({"description": "d", "value": 2, "img_url": "u", "max_level": 9, "position": 8,
        "min_level": 7, "cage": 6, "hint": "h", "released": 1, "statistics": "s"})"));
    const std::string line = goal.ConvertDataToString("|");
    // The numbers differ from one another so that two swapped columns would show. The two zeros at
    // the end are the status and the progress.
    EXPECT_EQ(line, R"(1|Feed|d|2|3|15|{"Coin":100,"Exp":5}|u|9|8|7|6|h|1|s|0|0)");
    EXPECT_EQ(GoalData(line, "|").ConvertDataToString("|"), line);

    game->translations[{ContentText::GoalTitle, "1"}] = "Comer";
    // An extra separator at the end adds an empty eighteenth column, which does no harm. The
    // translated title replaces the stored one on reading.
    EXPECT_EQ(GoalData(line + "|", "|").Title, "Comer");
    EXPECT_ANY_THROW(GoalData{GoalJson(R"({"reward": null})")});
}

TEST_F(GoalStoreTest, NoTextBreaksItsLine) {
    Add(R"({"title": "@a@@@b\r\nc@", "hint": "@", "params": "{\"base_colour_names\":[\"@@@\"]}"})");
    DbAdapter::ClearInstance();
    const auto goal = Store().GetAllGoals().value().at(0);
    // Separators inside a text are broken up with spaces, and \r and \n become one space each. The
    // last @ gets a space too, or it would run into the separator behind it and the line would be
    // split one character early.
    EXPECT_EQ(goal->Title, "@a@ @ @b  c@ ");
    // The parameters come back unchanged although they contain the separator, since a space in
    // them would alter the value.
    EXPECT_THAT(goal->goalParams.value().baseColoursNames.value(), ElementsAre("@@@"));
}

TEST_F(GoalStoreTest, AnUpdateKeepsTheProgress) {
    GoalData goal(GoalJson());
    goal.Status = GoalData::STATUS_CLAIMED;
    goal.CurCount = 2;
    goal.Update(GoalData(GoalJson(R"({"count": 8, "img_url": "new"})")));
    // Status and progress stay and the count goes from 3 to 8. The new image address is not taken
    // over.
    EXPECT_EQ(std::tuple(goal.Status, goal.CurCount, goal.Count, goal.ImgUrl), std::tuple(3, 2, 8, ""));
}

TEST_F(GoalStoreTest, ShortDescriptionsNameTheSubject) {
    SignIn();
    game->shopBirds["11"] = "Sky Budgie";
    const auto describe = [](const char* changes) {
        const GoalData goal(GoalJson(changes));
        // Goal types start at 1 and the table of descriptions at 0.
        return goal.GetSmallDescription(Constants::GOALS_DESCRIPTION.at(static_cast<std::size_t>(goal.Type - 1)));
    };
    EXPECT_EQ(describe(R"({"goal_type": 9, "value": 12})"), "Become Level 12");
    EXPECT_EQ(describe(R"({"goal_type": 12, "cage": 2})"), "Have 3 of any Item in cage 2");
    EXPECT_EQ(describe(R"({"goal_type": 1, "value": 11, "cage": 1})"), "Have 3 of Sky Budgie Bird in cage 1");
    EXPECT_EQ(describe(R"({"goal_type": 6, "value": 1})"), "Breed 3 Birds of Budgie species");
    // An unknown subject gives no description, whereas a bird goal without a value throws.
    EXPECT_EQ(describe(R"({"goal_type": 4, "value": 99})"), std::nullopt);
    EXPECT_ANY_THROW(describe(R"({"goal_type": 1})"));
}

TEST_F(GoalStoreTest, ProgressAndOrderSurviveARestartButTheAcknowledgementDoesNot) {
    SignIn();
    EXPECT_EQ(Store().GetAllGoals(), std::nullopt);
    const auto claimed = Add(R"({"goal_id": 7})");
    Add(R"({"goal_id": 2, "min_level": 6})");
    Add(R"({"goal_id": 4, "min_level": 5})");
    claimed->Status = GoalData::STATUS_CLAIMED;
    claimed->Synced = 1;
    Store().CreateOrUpdateGoal(claimed);
    // The acknowledged goal no longer needs reporting. That mark is not among the stored columns,
    // so after the restart below goal 7 is due again.
    EXPECT_THAT(Ids(Store().getNotSynchedClaimedGoals()), ElementsAre());

    DbAdapter::ClearInstance();
    // The goals keep the order in which they were added, not that of their ids.
    EXPECT_THAT(Ids(Store().GetAllGoals()), ElementsAre(7, 2, 4));
    // Goal 7 is claimed and goal 2 needs level 6, which the player has not reached.
    EXPECT_THAT(Ids(Store().getAllActiveGoals()), ElementsAre(4));
    EXPECT_THAT(Ids(Store().getNotSynchedClaimedGoals()), ElementsAre(7));
}

TEST_F(GoalStoreTest, ChangesAreWrittenInTheBackgroundAndAFailedSaveIsRepeated) {
    Add("{}");
    EXPECT_THAT(FileLines(), ElementsAre());
    PassSaveDelay();
    EXPECT_TRUE(Eventually([] { return FileLines().size() == 1; }));

    std::filesystem::remove_all(Constants::GOAL_DATA_PATH());
    Add(R"({"goal_id": 2})");
    // The folder is gone, so this save fails. Recreating the folder alone writes nothing; the
    // goals stay due until the next delay has passed.
    DbAdapter::SaveNow();
    std::filesystem::create_directory(Constants::GOAL_DATA_PATH());
    EXPECT_THAT(FileLines(), ElementsAre());
    PassSaveDelay();
    EXPECT_TRUE(Eventually([] { return FileLines().size() == 2; }));
}

TEST_F(GoalStoreTest, UnreadableAndRepeatedLinesAreSkipped) {
    const auto lineOf = [](const char* changes) { return GoalData(GoalJson(changes)).ConvertDataToString("@@@"); };
    // The store is created before the file is written and still finds goals 1 and 2, so it reads
    // the file later than at its creation.
    Store();
    Util::WriteLinesToFile(Constants::GOAL_DATA_FILE_PATH(),
                           {lineOf("{}"), "5@@@torn", lineOf("{}"), lineOf(R"({"goal_id": 2})")});

    const ExpectedErrors errors("skipped");
    Add(R"({"goal_id": 3})");
    DbAdapter::ClearInstance();
    EXPECT_THAT(Ids(Store().GetAllGoals()), ElementsAre(1, 2, 3));
    // One torn line and one repeated id. The second reading adds no errors, because the file was
    // rewritten without them.
    EXPECT_EQ(errors.Count(), 2);
}

TEST_F(GoalStoreTest, ClearedGoalsNeverReachTheNextAccount) {
    Add("{}");
    Store().ClearGoals();
    Add(R"({"goal_id": 2})");
    // Clearing removes what is on disk, but this instance goes on holding its goals. Neither they
    // nor later additions are written again, as the restart below shows.
    EXPECT_THAT(Ids(Store().GetAllGoals()), ElementsAre(1, 2));
    EXPECT_ANY_THROW(Store().ClearGoals());

    DbAdapter::ClearInstance();
    EXPECT_EQ(Store().GetAllGoals(), std::nullopt);
}

TEST_F(GoalStoreTest, AchievementsAreKeptLikewise) {
    SignIn();
    Store();
    const auto achievement = std::make_shared<AchievementData>(Json::parse(R"({"achievement_id": 3, "title": "Nest",
        "currontCount": 2, "achievement_type": 4, "reward": "{\"Feather\":1}", "min_level": 6, "released": 1})"));
    AchievementDbAdapter::GetInstance().CreateOrUpdateAchievement(achievement);
    AchievementDbAdapter::ClearInstance();

    AchievementDbAdapter& store = AchievementDbAdapter::GetInstance();
    EXPECT_EQ(store.GetAllAchievements().value().at(3).at(0)->ConvertDataToString("|"),
              R"(3|Nest||2|0|4|{"Feather":1}||0|6|0||1||0)");
    // The achievement needs level 6, above the player's, so it is stored but not active.
    EXPECT_TRUE(store.GetAllActiveAchievements().value().empty());
}

}  // namespace
}  // namespace nestvale
