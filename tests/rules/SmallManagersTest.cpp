/*
 * Checks what the managers of special offers, funds, achievements and unlocked goods report back.
 * Three of the tests start a game with StartAsPlayer, so the server's answers are prepared before
 * that call. The unlocked goods need no game: their manager is a local object filled from JSON.
 */
#include "RulesFixture.h"
#include "data/OfferData.h"
#include "rules/AchievementManager.h"
#include "rules/AvailableFundsSpendingManager.h"
#include "rules/SpecialOfferManager.h"
#include "rules/UnlockedGoodsManager.h"

namespace nestvale::test {
namespace {

using testing::ElementsAre;

class SmallManagers : public RulesFixture {
protected:
    /// No restart drops these two.
    void TearDown() override {
        AchievementManager::ClearInstance();
        AchievementDbAdapter::ClearInstance();
    }
};

TEST_F(SmallManagers, AnOfferEndsWhenItIsTakenOrRunsOut) {
    server.EditAnswer("get_user_info", [](Json& answer) {
        Json& offers = answer.at("user_info").at("user_offers");
        offers.push_back(offers.at(0));
        offers.at(0)["end_date"] = 10;
        offers.at(1)["end_date"] = 5;
    });
    StartAsPlayer(5);
    // After 6 seconds the offer with end 5 is over and the one with end 10 still counts; 4 more
    // seconds end that one too.
    FastForward(6s);
    const auto& offers = SpecialOfferManager::GetInstance().offerDataList;
    EXPECT_EQ(offers.at(1)->EndDate, offers.at(0)->EndDate - 5);
    EXPECT_TRUE(SpecialOfferManager::GetInstance().OfferExists());
    FastForward(4s);
    EXPECT_FALSE(SpecialOfferManager::GetInstance().OfferExists());

    Reopen();
    GameScene::instance->offerBuyComplete();
    GameScene::instance->HomeBtnPressed();
    Settle();
    EXPECT_FALSE(IsVisible("Special Offer Button"));
}

TEST_F(SmallManagers, TheFundsCheckAsksFirstAndSpendsNothing) {
    using Funds = AvailableFundsSpendingManager;
    StartAsPlayer();
    User().coin = 10;
    std::string answers;
    // The string of answers lives outside the lambda because a question that asks first is
    // answered by a later Tap, after check has returned.
    const auto check = [&](int coins, bool asksFirst) {
        Funds::FundsData question(Funds::FUND_TYPE_COIN, coins);
        question.hasSufficientFundsEvent += Unowned([&] { answers += "yes "; });
        question.hasNoSufficientFundsEvent += Unowned([&] { answers += "no "; });
        question.confirmDialogCancelEvent += Unowned([&] { answers += "cancelled "; });
        Funds::getInstance().CheckForFundAvailability(question, asksFirst);
    };

    // With 10 coins in hand, 11 are refused, 0 are granted without a dialog although asksFirst is
    // set, and exactly 10 are enough but wait for the tap.
    check(11, false);
    check(0, true);
    check(10, true);
    EXPECT_TRUE(Shows("pay 10 coins"));
    Tap("Alert Dialog/Cancel");
    check(10, true);
    Tap("Alert Dialog/Ok");
    EXPECT_EQ(answers, "no yes cancelled yes ");
    EXPECT_EQ(User().coin, 10);
}

TEST_F(SmallManagers, AchievementsAreFetchedOnceAndOpenByLevel) {
    server.Answer("get_achievements", R"([{"achievement_id": 1, "min_level": 5, "reward": "{}"},
                                          {"achievement_id": 2, "min_level": 6, "reward": "{}"}])");
    StartAsPlayer(5);
    for (int start = 0; start < 2; ++start) {
        // The new manager has to find the list again while AchievementDbAdapter stays in place, so
        // the second round must do without another request.
        AchievementManager::ClearInstance();
        AchievementManager& achievements = AchievementManager::GetInstance();
        Settle();
        EXPECT_THAT(achievements.GetCurrentAchievements(true), ElementsAre(testing::Key(1)));
    }
    EXPECT_EQ(server.Sent("get_achievements").size(), 1u);
}

TEST_F(SmallManagers, UnlockedGoodsAreFiledOnceByTheirType) {
    UnlockedGoodsManager goods;
    goods.init(Json::parse(R"([{"id": 1, "type": "WISP", "good_id": 11}, {"id": 1, "type": "item", "good_id": 301},
                               {"id": 2, "type": "hat", "good_id": 9}])"));
    goods.unlockNewGood("theme", 3, 28);

    // The second entry repeats id 1 and is dropped, which keeps item 301 locked. Ids 1, 2 and 3
    // remain, the last from unlockNewGood.
    EXPECT_EQ(goods.unlockedGoodsList.size(), 3u);
    EXPECT_THAT(goods.getUnlockedWispIds(), ElementsAre(11));
    EXPECT_FALSE(goods.isItemUnlocked(301));
    EXPECT_TRUE(goods.isThemeUnlocked(28));
}

}  // namespace
}  // namespace nestvale::test
