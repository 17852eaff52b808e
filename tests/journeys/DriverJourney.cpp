// The driver must not be able to do what a player cannot.

#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/ui/Widgets.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "support/game/Journey.h"

namespace nestvale::test {
namespace {

using Driver = Journey;

TEST_F(Driver, CannotTapWhatIsHiddenOrCovered) {
    StartAsPlayer();
    const Target settings = GameScene::instance->settingsBtn;
    EXPECT_TRUE(CanTap(settings));
    EXPECT_FALSE(CanTap("Alert Dialog/Ok"));

    DialogManager::GetInstance().ShowLoadingScreen();
    EXPECT_TRUE(IsVisible(settings));
    EXPECT_THAT([&] { Tap(settings); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("is covered")));
}

TEST_F(Driver, FastForwardKeepsTheGameAndTheServerInStep) {
    StartAsPlayer();
    FastForward(20min);
    EXPECT_NEAR(DataManager::User().serverTime, clock->UtcSeconds(), 2);
}

TEST_F(Driver, PlaysOnWhileAnAnswerIsHeld) {
    RememberPlayer(server.CreateReadyPlayer());
    server.HoldAnswer("get_user_wishlist");
    Launch();
    Wait(0.5f);
    EXPECT_TRUE(server.IsHolding());
    EXPECT_FALSE(GameScene::instance);

    server.Behave("get_user_wishlist");
    WaitForAviary();
}

TEST_F(Driver, ASecondPlayerPlaysOnTheSameServer) {
    StartAsPlayer(3);
    const backend::Id robinsId = server.CreateReadyPlayer(8);
    SecondPlayer robin(*this, robinsId);
    const std::int64_t before = clock->UtcSeconds();

    robin.Do(
        [](GameDriver& game, const std::string& id) {
            EXPECT_EQ(DataManager::User().id, id);
            EXPECT_EQ(game.Text(GameScene::instance->userLevelLabel), "8");
            game.FastForward(1min);
        },
        std::to_string(robinsId));

    EXPECT_EQ(Text(GameScene::instance->userLevelLabel), "3");
    EXPECT_GE(clock->UtcSeconds(), before + 60);
}

}  // namespace
}  // namespace nestvale::test
