// The driver must not be able to do what a player cannot.

#include "creature/BirdAI.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/Collider.h"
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

TEST_F(Driver, CannotTouchABirdThatAnotherStandsOver) {
    constexpr backend::Id BUDGIE = 11;
    constexpr backend::Id OWL = 61;
    std::vector<backend::Id> ids;
    StartAsPlayer(20, [&](backend::Id me) {
        server.EditPlayer(me, [](backend::Player& player) { player.birds.clear(); });
        for (const backend::Id kind : {BUDGIE, OWL}) ids.push_back(server.AddBird(me, kind, backend::Gender::Male));
    });
    const auto bird = [&](std::size_t n) { return GameScene::instance->getBirdById(std::to_string(ids.at(n))); };
    // Both stand still where they are put: no next move, and the one under way finished.
    for (const std::size_t n : {0, 1}) bird(n)->GetComponent<BirdAI>()->pauseAI();
    WaitUntil([&] {
        return std::ranges::all_of(std::initializer_list<std::size_t>{0, 1}, [&](std::size_t n) {
            return bird(n)->GetComponent<BirdAI>()->ai.currentAction == BirdAI::AI::ACTION_FREE;
        });
    });

    // A small budgie behind the owl's body.
    const auto middle = [&](std::size_t n) { return bird(n)->GetComponent<Collider>()->GetBounds().Center(); };
    const Collider& owlsShape = *bird(1)->GetComponent<Collider>();
    const Rect owlsBounds = owlsShape.GetBounds();
    Vec2 body = owlsBounds.Center();
    for (float y = 0.5f; y > 0 && !owlsShape.Contains(body); y -= 0.05f)
        body = owlsBounds.Center() - owlsBounds.Size() * Vec2(0, y - 0.3f);
    bird(0)->SetLocalScale(bird(0)->GetLocalScale() * 0.2f);
    const Vec3 owl = bird(1)->GetPosition();
    bird(0)->SetPosition(bird(0)->GetPosition() + Vec3(body - middle(0), 0));
    bird(0)->SetZ(owl.z + 1);
    ASSERT_TRUE(owlsShape.Contains(middle(0)));
    for (const auto& touch : std::initializer_list<std::function<void()>>{
             [&] { Tap(bird(0)); }, [&] { Hold(bird(0), 1); }, [&] { DragBy(bird(0), Vec2(100, 0)); }}) {
        EXPECT_THAT(touch, testing::ThrowsMessage<std::runtime_error>(
                               testing::HasSubstr("a press on it reaches " + bird(1)->GetPath())));
    }

    bird(1)->SetPosition(owl + Vec3(2, 0, 0));
    EXPECT_NO_THROW(Tap(bird(0)));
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

TEST_F(Driver, TheServerRestartsOnItsPortWithWhatItStoredAndLetsAHeldAnswerGo) {
    const backend::Id me = server.CreateReadyPlayer();
    server.EditPlayer(me, [](backend::Player& player) { player.coins = 1234; });
    RememberPlayer(me);
    const int port = server.Port();
    server.HoldAnswer("get_user_wishlist");
    Launch();
    WaitUntil([&] { return server.IsHolding(); });

    server.RestartServer();
    EXPECT_EQ(server.Port(), port);
    EXPECT_EQ(server.ReadPlayer(me).coins, 1234);
    EXPECT_FALSE(server.IsHolding());
    server.Behave("get_user_wishlist");
    WaitForAviary();
    EXPECT_EQ(DataManager::User().coin, 1234);
    EXPECT_THAT(server.Sent("get_user_wishlist"), testing::SizeIs(1));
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
