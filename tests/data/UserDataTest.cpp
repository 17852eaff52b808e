/*
 * Checks the player's profile and the game's configuration as read from the server's answer at
 * sign-in. The two fail differently: a faulty profile throws and leaves nobody signed in, while a
 * faulty configuration stops at the failure, keeps what it has read, logs an error and alerts the
 * player. Other tests cover what the profile does later, such as ranking friends, counting down
 * timers and limiting mail.
 */
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/CageData.h"
#include "data/FriendData.h"
#include "data/GiftData.h"
#include "data/PreferenceManager.h"
#include "support/ExpectedErrors.h"
#include "support/core/DataFixture.h"
#include "util/SceneLoop.h"
#include "util/Timer.h"

namespace nestvale {
namespace {

using namespace test;
using UserDataTest = DataFixture;
using ConfigDataTest = DataFixture;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Prices, probabilities and percentages are JSON inside strings, so they are parsed a second time.
// The tables built from them are indexed first by the roulette id, here 2, and then by the
// category id, here 1.
constexpr char CATEGORY[] = R"({"name": "Common", "id": 1, "breed_roulette_id": 2, "spin_in_feathers": "{\"f\":[1,3]}",
    "egg_probability": "{\"special\":2.5,\"parents\":60}", "respin_expand_percents": "[5,10]"})";

// Joins the ids without a separator, which stays readable because the tests use ids of one
// character.
std::string FriendIds(const UserData& user) {
    std::string ids;
    for (const auto& entry : user.friendsDataList) ids += entry->Id;
    return ids;
}

TEST_F(UserDataTest, ReadsCagesClubAndOffers) {
    UserData& user =
        SignIn(R"({"user_info": {"user_cages": [{"user_cage_id": 4}, {"user_cage_id": 5}, {"user_cage_id": 6}],
        "clan": {"id": 3, "members": [{"user_id": 9, "role": "co-owner"}]}, "user_offers": [], "completed_goals": "12,40"}})");
    ASSERT_EQ(user.cages.size(), 2u);
    EXPECT_EQ(user.cages.at(0), user.cageData);
    EXPECT_EQ(user.cages.at(1)->index, 2);
    // The player's own friend entry points to the profile's list of cages and holds no copy, so
    // changes are seen through both.
    EXPECT_EQ(user.userFriendData->Cages.get(), &user.cages);
    // The role comes from the club member whose id is the player's own.
    EXPECT_EQ(std::tuple(user.getClanId(), user.clanRole), std::tuple("3", "co-owner"));
    EXPECT_EQ(std::tuple(user.userInventoryBirdsLimit, user.userInventoryItemsLimit), std::tuple(10, 15));
    EXPECT_TRUE(user.isChestEmpty);
    EXPECT_THAT(game->Calls(), ElementsAre("InitSpecialOffers []"));

    // Fills the list from the text "12,40"; the ids are not split before this call.
    user.GetClaimedGoasIds();
    EXPECT_THAT(user.claimedGoalsIds, ElementsAre(12, 40));
    user.setCurCageByCageId("6");
    EXPECT_EQ(DataManager::GetInstanse().GetUserCurCage()->index, 1);
}

TEST_F(UserDataTest, AFaultyAnswerLeavesNoProfile) {
    for (const char* fault :
         {R"({"user_info": {"money": "much"}})", R"({"current_cage": null})", R"({"config": 1})",
          R"({"user_info": {"inventory": 2}})", R"({"friends": [1]})", R"({"user_info": {"user_themes": [{}, {}]}})",
          R"({"user_info": {"feather": [3000000000]}})", R"({"user_info": {"experience": "9e99"}})"}) {
        EXPECT_ANY_THROW(SignIn(fault)) << fault;
    }
    // A failed sign-in leaves no half-read profile behind.
    EXPECT_ANY_THROW(DataManager::User());
}

TEST_F(UserDataTest, ABalanceBeyondWhatTheGameCountsIsReadAtItsLimitWithAWarning) {
    const UserData& user = SignIn(
        R"({"user_info": {"money": "3000000000", "feather": -3000000000, "experience": "99999999999999999999"}})");
    using Int = std::numeric_limits<int>;
    // 3,000,000,000 lies beyond the int range on either side, so coins stop at the largest value
    // and feathers at the smallest. The synced coins are limited in the same way.
    EXPECT_EQ(std::tuple(user.coin, user.coinSynced, user.feather), std::tuple(Int::max(), Int::max(), Int::min()));
    EXPECT_EQ(user.experience, std::numeric_limits<std::int64_t>::max());
    EXPECT_THAT(LoggedLines(), Contains(HasSubstr("\"money\": 3000000000 is beyond what the game counts")));
    EXPECT_THAT(LoggedLines(), Contains(HasSubstr("\"feather\": -3000000000")));
}

TEST_F(UserDataTest, FriendsAreRankedByAnExchangeSort) {
    UserData& user = SignIn(R"({"friends": [{"user_id": "a", "level": 3}, {"user_id": "b", "level": 3},
        {"uid": "c", "first_name": "Cy", "level": 6}]})");
    // The player, 9, ranks between level 6 and level 3. The equal a and b keep their order.
    EXPECT_EQ(FriendIds(user), "c9ab");
    EXPECT_EQ(user.getCurrentFriendIndex(), -1);
    user.LevelUp();
    user.LevelUp();
    // Two levels take the player past c, and levelling up sorts the list again without a further
    // call.
    EXPECT_EQ(FriendIds(user), "9cab");
}

TEST_F(UserDataTest, TimersCountAndABadGiftBoxEndsOnlyTheGifts) {
    UserData& user = SignIn(R"({"user_info": {"server_time": 100, "special_breed": {"specie": 1, "remaining_time": 1},
        "user_gifts": {"7": [{"claim_time": 2}], "box": [], "8": []}}})");
    // The test attaches these timers to the loop itself; each frame it runs counts as one second.
    SceneLoop::Current()->AddUpdateable(user.claimTimer);
    SceneLoop::Current()->AddUpdateable(user.specialBreedTimer);
    user.setServerTimeTimer();
    RunFrames(3);
    ASSERT_EQ(user.giftsList.size(), 1u);
    // Gift times stop at 0, while the special breed's time runs on below it: 1 - 3 = -2.
    EXPECT_EQ(user.giftsList.at(7).at(0)->ClaimTime, 0);
    EXPECT_EQ(user.specialBreedRemainingTime, -2);
    EXPECT_EQ(user.serverTime, 103);
}

TEST_F(UserDataTest, TheNextMailWaitsMoreThanADay) {
    UserData& user = SignIn();
    PreferenceManager::getInstance().SetLastMailSendDate(static_cast<int>(clock->UtcSeconds()));
    // Exactly one day after the last mail is still too early; one second more is enough.
    clock->AdvanceSeconds(86400);
    user.CalculateCanSendMail();
    EXPECT_FALSE(user.canSendMail);
    clock->AdvanceSeconds(1);
    user.CalculateCanSendMail();
    EXPECT_TRUE(user.canSendMail);
}

TEST_F(ConfigDataTest, ReadsDefaultsUnitsAndBreedTables) {
    Json json = ConfigJson(R"({"goal_limit": 0, "remove_friend_delay": 2})");
    json["breed_categories"] = Json::array({Json::parse(CATEGORY)});
    const ConfigData config(json);
    // A goal limit of 0 gives way to the default of 5, and the delay is turned from hours into
    // seconds: 2 * 3600 = 7200.
    EXPECT_EQ(std::tuple(config.goalLimit, config.pullingSeconds, config.removeFriendDelay), std::tuple(5, 1, 7200));
    EXPECT_EQ(config.supportedLanguages.at(0).language, "Spanish");
    EXPECT_EQ(config.cleanFriendCageExp, 11);
    EXPECT_EQ(config.cagesConfig.at(0).getType(), CagesConfig::TYPE_COIN);
    EXPECT_EQ(config.cagesConfig.at(2).getType(), CagesConfig::TYPE_FEATHER);
    EXPECT_THAT(config.giftsProbability, ElementsAre(0, 0, 0, 5));
    EXPECT_FALSE(config.easterBirds);
    EXPECT_EQ(config.breedProbabilitiesByType.at(2).at(1).specialProb, 2.5f);
    EXPECT_THAT(config.breedSpinPricesByType.at(2).at(1), ElementsAre(1, 3));
    EXPECT_THAT(config.respinExpandPercentsByType.at(2).at(1), ElementsAre(5, 10));

    SignIn();
    // Called once a player is signed in. The result points into the configuration's own list, so
    // it must not be used after the configuration is gone.
    EXPECT_EQ(config.getLowestPriceCage(), &config.cagesConfig.at(2));
}

TEST_F(ConfigDataTest, ASpeciesIsNamedInThePlayersLanguage) {
    Json json = ConfigJson();
    json["specie"]["2"] = {{"name", "Lovebird"}, {"special_breed_duration", 1800}};
    game->translations[{ContentText::SpeciesName, "1"}] = "Periquito";
    const ConfigData config(json);
    // Species 2 has no translation and keeps the name the server gave it.
    EXPECT_THAT(config.specie, ElementsAre(std::pair(1, "Periquito"), std::pair(2, "Lovebird")));
}

TEST_F(ConfigDataTest, StopsAtItsFirstFailureAndAlertsThePlayer) {
    const ExpectedErrors errors("configuration");
    const ConfigData config(ConfigJson(R"({"specie": null})"));
    RunFrames(1);
    // The chest money is read before the species and is kept. The elixirs come later and stay
    // empty, and the pulling interval keeps its default of 3.
    EXPECT_EQ(config.chestMoney, 50);
    EXPECT_TRUE(config.elixirsList.empty());
    EXPECT_EQ(config.pullingSeconds, 3);
    EXPECT_EQ(game->Count("Notify"), 1);
    EXPECT_EQ(game->Count("ShowFailureAlert"), 1);

    Json repeated = ConfigJson();
    // Two categories with the same roulette id and category id would claim the same place in the
    // tables, which counts as a fault.
    repeated["breed_categories"] = {Json::parse(CATEGORY), Json::parse(CATEGORY)};
    for (const Json& fault : {repeated, ConfigJson(R"({"show_language_options": 1})"),
                              ConfigJson(R"({"invite_bonus": null})"), ConfigJson(R"({"show_banner": "yes"})"),
                              ConfigJson(R"({"roulette_staff": [1,2,3,4,5,6,7,8,9,10,11,12,13]})")}) {
        // Still 0, so each of these faults ends the reading before the special roulette's id is
        // taken.
        EXPECT_EQ(ConfigData(fault).specialRouletteId, 0);
    }
    // One error from the null species and one from each of the five faults in the loop.
    EXPECT_EQ(errors.Count(), 6);
}

}  // namespace
}  // namespace nestvale
