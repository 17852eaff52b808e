// The driver must not be able to do what a player cannot, and must see what a player would.

#include <chrono>
#include <thread>

#include <gtest/gtest-spi.h>

#include "creature/BirdAI.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/Collider.h"
#include "engine/ui/Widgets.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "support/game/CaptionPlacement.h"
#include "support/game/Journey.h"

namespace nestvale::test {
namespace {

using Driver = Journey;

// Visible and tappable are two questions here: a control may be drawn and still be out of reach.
TEST_F(Driver, CannotTapWhatIsHiddenOrCovered) {
    StartAsPlayer();
    const Target settings = GameScene::instance->settingsBtn;
    EXPECT_TRUE(CanTap(settings));
    EXPECT_FALSE(CanTap("Alert Dialog/Ok"));

    // The loading screen leaves the button visible but takes the touch, so Tap throws instead of
    // pressing through it.
    DialogManager::GetInstance().ShowLoadingScreen();
    EXPECT_TRUE(IsVisible(settings));
    EXPECT_THAT([&] { Tap(settings); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("is covered")));
}

TEST_F(Driver, CannotTouchABirdThatAnotherStandsOver) {
    constexpr backend::Id BUDGIE = 11;
    constexpr backend::Id OWL = 61;
    // Filled in the order of the loop below, so index 0 is the budgie and index 1 the owl.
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
    // The middle of the bounds may lie outside the owl's shape, so other heights are tried until a
    // point is inside. The shift runs from -0.2 of the height at y = 0.5, through none at 0.3, to
    // about +0.25 at 0.05. If no point fits, the assertion below stops the test.
    for (float y = 0.5f; y > 0 && !owlsShape.Contains(body); y -= 0.05f)
        body = owlsBounds.Center() - owlsBounds.Size() * Vec2(0, y - 0.3f);
    // Shrunk before its middle is measured, since scaling can shift the collider's centre, from
    // which the move below is worked out.
    bird(0)->SetLocalScale(bird(0)->GetLocalScale() * 0.2f);
    const Vec3 owl = bird(1)->GetPosition();
    // Moved by the gap between the centres, because a bird's position need not be the middle of
    // its collider.
    bird(0)->SetPosition(bird(0)->GetPosition() + Vec3(body - middle(0), 0));
    // A greater z lies further back.
    bird(0)->SetZ(owl.z + 1);
    ASSERT_TRUE(owlsShape.Contains(middle(0)));
    for (const auto& touch : std::initializer_list<std::function<void()>>{
             [&] { Tap(bird(0)); }, [&] { Hold(bird(0), 1); }, [&] { DragBy(bird(0), Vec2(100, 0)); }}) {
        EXPECT_THAT(touch, testing::ThrowsMessage<std::runtime_error>(
                               testing::HasSubstr("a press on it reaches " + bird(1)->GetPath())));
    }

    // With the owl two units aside the same tap goes through, so the cover alone had stopped it,
    // not the budgie's small size.
    bird(1)->SetPosition(owl + Vec3(2, 0, 0));
    EXPECT_NO_THROW(Tap(bird(0)));
}

TEST_F(Driver, FastForwardKeepsTheGameAndTheServerInStep) {
    StartAsPlayer();
    FastForward(20min);
    // The clock jumped by 1200 seconds, so a game left behind would miss by far more than the 2
    // allowed.
    EXPECT_NEAR(DataManager::User().serverTime, clock->UtcSeconds(), 2);
}

TEST_F(Driver, PlaysOnWhileAnAnswerIsHeld) {
    RememberPlayer(server.CreateReadyPlayer());
    server.HoldAnswer("get_user_wishlist");
    Launch();
    Wait(0.5f);
    EXPECT_TRUE(server.IsHolding());
    // The wait let the game run on, yet there is no scene, as the start-up cannot finish without
    // the wishlist.
    EXPECT_FALSE(GameScene::instance);

    server.Behave("get_user_wishlist");
    WaitForAviary();
}

TEST_F(Driver, AnAnswerBesideAHeldOneIsHandledHoweverLongTheServerTakes) {
    StartAsPlayer(5);
    server.HoldAnswer("breeding_new");
    // Far longer than a frame waits for an answer on a quick machine, as a busy one may take.
    server.EditAnswer("set_cage_name", [](Json&) { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
    StartCourtship();
    Tap("Skip Breeding Button");
    // Without this check the rest could pass with no held answer beside the one under test.
    ASSERT_TRUE(server.IsHolding());

    Tap("Cage Name Button");
    Type("CageRenameContainer/Name", "Nest Egg");
    Tap("CageRenameContainer/Rename");
    // There is no wait before this check: Tap itself must see the slow answer through, and must
    // not wait for the held one.
    EXPECT_EQ(GameScene::instance->cageNameLabel->GetText(), "Nest Egg") << "the touch returned before the answer";
    server.Behave("breeding_new");
}

TEST_F(Driver, TheServerRestartsOnItsPortWithWhatItStoredAndLetsAHeldAnswerGo) {
    const backend::Id me = server.CreateReadyPlayer();
    server.EditPlayer(me, [](backend::Player& player) { player.coins = 1234; });
    RememberPlayer(me);
    const int port = server.Port();
    server.HoldAnswer("get_user_wishlist");
    // Launch alone, since a wait for the aviary would not end while the wishlist is held.
    Launch();
    WaitUntil([&] { return server.IsHolding(); });

    server.RestartServer();
    EXPECT_EQ(server.Port(), port);
    EXPECT_EQ(server.ReadPlayer(me).coins, 1234);
    EXPECT_FALSE(server.IsHolding());
    server.Behave("get_user_wishlist");
    WaitForAviary();
    EXPECT_EQ(DataManager::User().coin, 1234);
    // One request in all: the game got its answer without having to ask again after the restart.
    EXPECT_THAT(server.Sent("get_user_wishlist"), testing::SizeIs(1));
}

TEST_F(Driver, ASecondPlayerPlaysOnTheSameServer) {
    StartAsPlayer(3);
    const backend::Id robinsId = server.CreateReadyPlayer(8);
    SecondPlayer robin(*this, robinsId);
    const std::int64_t before = clock->UtcSeconds();

    // The function captures nothing and gets the id as a string. Inside it, DataManager and
    // GameScene show the second player's game, as its first two checks confirm.
    robin.Do(
        [](GameDriver& game, const std::string& id) {
            EXPECT_EQ(DataManager::User().id, id);
            EXPECT_EQ(game.Text(GameScene::instance->userLevelLabel), "8");
            game.FastForward(1min);
        },
        std::to_string(robinsId));

    // The first game keeps its own level while the skipped minute shows on its clock: the two
    // share time, not state.
    EXPECT_EQ(Text(GameScene::instance->userLevelLabel), "3");
    EXPECT_GE(clock->UtcSeconds(), before + 60);
}

TEST_F(Driver, SeesAWidgetThatSticksOutOfAParentOfFixedSize) {
    StartAsPlayer();
    const auto links = [](int count) {
        std::string xml;
        for (int n = 1; n <= count; ++n) xml += fmt::format(R"(<sprite-button name="Link {}" size="196 52"/>)", n);
        return xml;
    };
    struct Case {
        std::string layout;
        std::vector<std::string> complaints;
        /// Moved by code, as a pager moves its cards.
        std::string moved;
    };
    // Three links need 3 x 52 + 2 x 16 = 188 of the 244, but four need 256, and centring splits
    // the 12 too many into 6 at either end. The row needs 60 + 8 + 60 = 128 of 100, hence 28; the
    // card ends at 20 + 300 = 320 of 300, hence 20. The text's entry leaves the number out, as it
    // depends on the font.
    const Case cases[] = {
        {R"(<column name="Links" height="244" gap="16" justify="center">)" + links(3) + "</column>", {}},
        {R"(<column name="Links" height="244" gap="16" justify="center">)" + links(4) + "</column>",
         {"inline layout: Fixture/Links/Link 1 sticks out of Fixture/Links (196 x 244) by 6 at the top",
          "inline layout: Fixture/Links/Link 4 sticks out of Fixture/Links (196 x 244) by 6 at the bottom"}},
        // Growing with its content.
        {R"(<column name="Links" gap="16">)" + links(4) + "</column>", {}},
        {R"(<row name="Tags" width="100" gap="8"><sprite sprite="badge" size="60 20"/>)"
         R"(<sprite name="Last" sprite="badge" size="60 20"/></row>)",
         {"Fixture/Tags/Last sticks out of Fixture/Tags (100 x 20) by 28 on the right"}},
        {R"(<well name="Well" size="300 100"><card name="Card" size="300 40" left="20"/></well>)",
         {"Fixture/Well/Card sticks out of Fixture/Well (300 x 100) by 20 on the right"}},
        {R"(<well name="Well" size="300 100"><text name="Text" text="Far too long a text for here" left="200"/></well>)",
         {"Fixture/Well/Text sticks out of Fixture/Well (300 x 100) by"}},
        // Meant to hang over: a negative inset, and a place of its own without an edge.
        {R"(<well size="300 100"><badge text="!" right="-8" top="-8"/><sprite sprite="coin" size="140" x="100"/></well>)",
         {}},
        // What a list scrolls to and its clip hides, and what code has put elsewhere.
        {R"(<scroll size="200 100"><column top="0">)" + links(4) + "</column></scroll>", {}},
        {R"(<well size="300 100"><card name="Card" size="100 40" left="0"/></well>)", {}, "Card"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.layout);
        const Ref<GameObject> root = ui::Layout::CreateRoot("Fixture");
        ui::Layout::Build(each.layout, root);
        if (!each.moved.empty()) ui::Find(root, each.moved)->SetLocalPosition({300, 0});
        Wait(0.1f);
        const std::vector<std::string> complaints = FindProtrudingWidgets();
        // Fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(complaints.size(), each.complaints.size()) << testing::PrintToString(complaints);
        for (std::size_t n = 0; n < complaints.size(); ++n)
            EXPECT_THAT(complaints[n], testing::HasSubstr(each.complaints[n]));
        // The next root bears the same name, and a leftover one would add its complaints to the
        // next case.
        root->Destroy();
        Wait(0.1f);
    }

    const Ref<GameObject> root = ui::Layout::CreateRoot("Fixture");
    ui::Layout::Build(R"(<well size="300 100"><card name="Card" size="300 40" left="20"/></well>)", root);
    // Screenshot reports the widget as a test failure of its own, which the macro catches and
    // demands. The well has no name here, hence the empty step in the path.
    EXPECT_NONFATAL_FAILURE(Screenshot("protruding"), "inline layout: Fixture//Card sticks out of");
}

}  // namespace
}  // namespace nestvale::test
