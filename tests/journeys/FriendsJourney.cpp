/*
 * Plays the friends dialog, gifts and account linking through the game's own screens, against a
 * server whose players can be edited directly. A test first arranges players on that server, then
 * starts the game, taps its way by widget path, and compares what is shown with the server's
 * record and the client's DataManager. Server edits made before the start are part of the first
 * profile; later ones need a Reopen or a fresh visit to be seen. Where two people take part, a
 * SecondPlayer runs the other one's game next to the journey's own.
 */
#include <cstdio>

#include <gmock/gmock.h>

#include "data/CageData.h"
#include "data/DataManager.h"
#include "item/ItemController.h"
#include "shell/GameScene.h"
#include "shell/dialog/LayoutManager.h"
#include "shell/texts/StringsConstants.h"
#include "support/ExpectedErrors.h"
#include "support/game/ClubSteps.h"
#include "support/game/Journey.h"
#include "support/game/SecondPlayer.h"

namespace nestvale::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr backend::Id GIFT_BOX = 419;

// Takes the driver as an argument because both the journey itself and the game of a SecondPlayer
// open boxes. The box must already stand in the cage that is on show, so a visit has to wait until
// GetGiftBoxItem finds it.
void OpenGiftBox(GameDriver& game) {
    game.Tap(GameScene::instance->GetGiftBoxItem());
}

class Friends : public Journey {
protected:
    // Creates the player at level 5 and names them afterwards; the name is what the community
    // search and TapInRow find them by.
    backend::Id NewPlayer(const std::string& name) {
        const backend::Id id = server.CreateReadyPlayer(5);
        server.EditPlayer(id, [&](backend::Player& player) { player.name = name; });
        return id;
    }

    /// Takes the gift box out of the inventory, without the gift that a new player finds in it.
    void PlaceEmptyBox(backend::Id id) {
        // The old box goes first, so that the player ends up with exactly the one added next. The
        // gifts are kept with the player and not with the item, which is why they are cleared in a
        // step of their own.
        server.EditPlayer(id, [](backend::Player& player) {
            std::erase_if(player.items, [](const backend::Item& item) { return item.kind == GIFT_BOX; });
        });
        server.AddItem(id, GIFT_BOX);
        server.EditPlayer(id, [](backend::Player& player) { player.gifts.clear(); });
    }

    // Looks for the button beneath the row that holds this name, since every row has buttons of
    // the same names.
    void TapInRow(const std::string& name, const std::string& button) {
        Tap({RowWith(*this, "Friend Row", name), button});
    }
};

TEST_F(Friends, AClubBelowItsLevelIsOnlyAnnouncedAndTheListStays) {
    StartAsPlayer(Constants::CHAT_BUTTON_LEVEL - 1);
    Tap("Friends Button");
    Tap("Community Tab");
    TapInRow("Juniper", "Club");
    EXPECT_TRUE(Shows(Util::Substitute(StringsConstants::UNLOCKS_AT_LEVEL, Constants::CHAT_BUTTON_LEVEL)));
    EXPECT_TRUE(IsOpen(LayoutManager::FRIENDS_DIALOG));

    // Raises the level in the client's data alone while the server still has the lower one, so the
    // second tap shows that the button goes by the client's level at the moment of the tap.
    DataManager::User().level = Constants::CHAT_BUTTON_LEVEL;
    TapInRow("Juniper", "Club");
    EXPECT_THAT(OpenDialogs(), testing::ElementsAre(LayoutManager::CLAN_DIALOG));
}

// The name holds an ampersand and the search text "n & C" is cut from its middle, so the search
// must match inside a name and the sign must survive the way to the server and back. The row's
// Action button adds a stranger in the community list and visits somebody who is already a friend.
TEST_F(Friends, APlayerIsFoundAddedVisitedAndHelped) {
    const backend::Id robin = NewPlayer("Robin & Co");
    server.AddCage(robin);
    StartAsPlayer(5);
    Tap("Friends Button");
    Tap("Community Tab");
    Screenshot("friends-community");
    Type("Community Page/Search Text", "n & C");
    Tap("Community Page/Search Button");
    TapInRow("Robin & Co", "Action");
    EXPECT_THAT(ServerPlayer().friends, Contains(robin));
    Tap("Profile Tab");
    EXPECT_THAT(Text("Profile Page/User Name"), testing::StartsWith(ServerPlayer().name));
    Screenshot("friends-profile");
    Tap("Friends Tab");
    Screenshot("friends-list");

    // Read just before the visit, so that the difference afterwards is the friend's chest alone.
    const auto coins = ServerPlayer().coins;
    TapInRow("Robin & Co", "Action");
    // Both conditions are needed: the shop button says that the scene can be played again, and the
    // name says that it is Robin's cage and not the player's own.
    WaitUntil([&] { return CanTap("Shop Button") && Shows("Robin & Co"); });
    Tap("ItemObjectChest");
    Screenshot("friends-visit");
    EXPECT_EQ(ServerPlayer().coins, coins + DataManager::Config().friendChestMoney);

    Tap("Cage View Button");
    EXPECT_TRUE(IsOpen(LayoutManager::CAGES_SWITCH_PANEL));
    PressBack();
    Tap("Friends Button");
    EXPECT_TRUE(IsVisible({RowWith(*this, "Friend Row", "Robin & Co"), "Visited"}));
}

// A new player starts with a friend of the world's, whom they have not added themselves.
TEST_F(Friends, HelloNeighbourWaitsUntilThePlayerHasAddedSomeone) {
    constexpr backend::Id HELLO_NEIGHBOUR = 11;
    NewPlayer("Robin");
    // Goals 4 to 10 count as claimed from the start, which leaves goal 11 as the one to look at.
    // At that point it must be listed without a Claim button, although the friends list is not
    // empty.
    StartAsPlayer(2, [&](backend::Id me) {
        server.EditPlayer(me, [](backend::Player& player) { player.claimedGoals = {4, 5, 6, 7, 8, 9, 10}; });
    });
    ASSERT_EQ(DataManager::User().friendsDataList.size(), 2u) << "the player and Maple";
    // Gives a reward dialog time to appear, since a goal that was wrongly counted as done would
    // announce itself a little after the start.
    Wait(2);
    EXPECT_THAT(OpenDialogs(), IsEmpty()) << "a goal is done already";
    Tap("Goal Button");
    EXPECT_EQ(Text("Goal 11/Title"), "Hello, Neighbour");
    EXPECT_FALSE(IsVisible("Goal 11/Claim"));
    Screenshot("goal-hello-neighbour");
    PressBack();

    Tap("Friends Button");
    Tap("Community Tab");
    Type("Community Page/Search Text", "Robin");
    Tap("Community Page/Search Button");
    TapInRow("Robin", "Action");
    Tap("Friends Dialog/Close");
    WaitFor("Reward Dialog/Claim");
    Tap("Reward Dialog/Claim");
    MinimizeFor(std::chrono::seconds(31));
    EXPECT_THAT(ServerPlayer().claimedGoals, Contains(HELLO_NEIGHBOUR));
}

// The answer "{}" is valid JSON and a successful reply, but names no friend. The client must
// therefore take the new friend from the answer and not from the row that was tapped, and its
// dialog must stay usable after the failure.
TEST_F(Friends, AnAnswerWithoutTheNewFriendChangesNothing) {
    NewPlayer("Robin");
    StartAsPlayer(5);
    // Declared with plain auto, this is a copy; a reference would compare the list with itself.
    const auto before = DataManager::User().friendsDataList;
    server.Answer("add_neighbor", "{}");
    Tap("Friends Button");
    Tap("Community Tab");
    Type("Community Page/Search Text", "Robin");
    Tap("Community Page/Search Button");
    TapInRow("Robin", "Action");
    EXPECT_TRUE(Shows("Failure"));
    EXPECT_EQ(DataManager::User().friendsDataList, before);
    EXPECT_TRUE(CanTap("Friends Dialog/Close"));
}

TEST_F(Friends, TheRemovalLimitHoldsAcrossARestartUntilItsHourIsOver) {
    std::set<backend::Id> friends;
    for (const char* name : {"Ann", "Bob", "Cat", "Dan", "Eve"}) friends.insert(NewPlayer(name));
    // Replaces the whole set, so the friend that a new player starts with is gone and the five
    // named ones are all there is.
    StartAsPlayer(5, [&](backend::Id me) { server.EditPlayer(me, [&](auto& player) { player.friends = friends; }); });
    // Names no friend, because any row will do: the test counts removals and does not care who
    // goes first.
    const auto removeOne = [&] {
        Tap("Friend Row/Remove");
        Tap("Alert Dialog/Ok");
    };
    Tap("Friends Button");
    Tap("Remove Friends");
    // Four removals use up the limit and leave 5 - 4 = 1 friend, who is needed to try the limit
    // again after each restart.
    for (int removal = 0; removal < 4; ++removal) removeOne();
    EXPECT_TRUE(Shows("Available in"));
    Screenshot("friends-removal-limit");

    // The first restart comes 30 minutes into the hour and must still show the wait. The second
    // adds 31 more, 61 in total, and the last friend can be removed.
    Reopen(30min);
    Tap("Friends Button");
    EXPECT_TRUE(Shows("Available in"));
    EXPECT_EQ(ServerPlayer().friends.size(), 1u);

    Reopen(31min);
    Tap("Friends Button");
    Tap("Remove Friends");
    removeOne();
    EXPECT_THAT(ServerPlayer().friends, IsEmpty());
    Screenshot("friends-none");
    Tap("Add Friend Row/Add Friend");
    EXPECT_TRUE(IsVisible("Community Page"));
}

TEST_F(Friends, AGiftIsPutWaitsAndIsClaimedEarlyForAFeather) {
    const backend::Id robinId = NewPlayer("Robin");
    PlaceEmptyBox(robinId);
    StartAsPlayer(5, [&](backend::Id me) { server.EditPlayer(me, [&](auto& player) { player.friends = {robinId}; }); });
    // The name looks like colour markup. It has to reach the receiver's gift row letter for
    // letter, which the check of the sender's text confirms.
    server.EditPlayer(PlayerId(), [](backend::Player& player) { player.name = "[ff0000]Wren"; });
    SecondPlayer robin(*this, robinId);
    // Robin opens the box while it is still empty, so their running game knows nothing of the
    // later gift; that is why it is reopened before the gift is looked for.
    robin.Do([](GameDriver& game) {
        OpenGiftBox(game);
        EXPECT_THAT(game.OpenDialogs(), IsEmpty());
    });

    Tap("Friends Button");
    TapInRow("Robin", "Action");
    WaitUntil([&] { return CanTap("Shop Button") && GameScene::instance->GetGiftBoxItem(); });
    OpenGiftBox(*this);
    Type("Gifts List Dialog/Message Text", "For you & yours");
    Screenshot("gift-put");
    Tap("Gifts List Dialog/Put");
    // An ASSERT, because the next step indexes the first gift and must not run without one.
    ASSERT_EQ(server.ReadPlayer(robinId).gifts.size(), 1u);
    // Turns whatever gift was put into 70 coins, so that the text and the sum are known. The
    // snapshot of Robin comes after this edit, and the difference then holds just the claim: 70
    // coins more and one feather less for the speed-up.
    server.EditPlayer(robinId, [](backend::Player& player) {
        player.gifts[0].type = "coin";
        player.gifts[0].good = 70;
    });
    const backend::Player before = server.ReadPlayer(robinId);

    robin.Do([](GameDriver& game) {
        game.Reopen();
        OpenGiftBox(game);
        EXPECT_FALSE(game.IsVisible("Gift Row/Claim"));
        EXPECT_EQ(game.Text("Gift Row/Sender"), "[ff0000]Wren");
        game.Tap("Gift Row/Message");
        EXPECT_TRUE(game.Shows("For you & yours"));
        game.Tap("Alert Dialog/Ok");
        game.Tap("Gift Row/Speed Up");
        EXPECT_TRUE(game.Shows("You got 70 Coins"));
        game.Screenshot("gift-claimed");
        game.Tap("Claimed Gift Dialog/Ok");
        EXPECT_TRUE(game.IsVisible("No Gifts"));
        game.Screenshot("gift-area-empty");
        game.Reopen();
    });
    const backend::Player after = server.ReadPlayer(robinId);
    EXPECT_EQ(after.coins, before.coins + 70);
    EXPECT_EQ(after.feathers, before.feathers - 1);
    EXPECT_THAT(after.gifts, IsEmpty());
}

TEST_F(Friends, ClaimedGoodsEnterTheCageAndABadAnswerKeepsTheRow) {
    StartAsPlayer(5, [&](backend::Id me) {
        PlaceEmptyBox(me);
        // The bird and the item can be claimed at once. The feather gift is not ready yet, and is
        // the one that must be left at the end.
        server.AddGift(me, "bird", 21);
        server.AddGift(me, "item", 502);
        server.AddGift(me, "feather", 2, 4000);
    });
    const auto cage = DataManager::GetInstanse().GetUserCurCage();
    const std::size_t goods = cage->birdDataList.size() + cage->itemDataList.size();
    OpenGiftBox(*this);
    Screenshot("gift-area");
    {
        // Lives in a block of its own, so an error about receiving a gift is accepted for the
        // damaged answer but not for the real claims that follow.
        const ExpectedErrors errors("Receiving a gift");
        server.Answer("open_easter_gift", "{}");
        Tap("Gift Row/Claim");
        EXPECT_TRUE(Shows("Failure"));
        // Gives the command back to the server's own handling; the wait lets the failure message
        // go before the same row is tapped again.
        server.Behave("open_easter_gift");
        Wait(Constants::TOAST_TIME);
    }
    for (const char* kind : {"bird", "item"}) {
        Tap("Gift Row/Claim");
        WaitFor("Claimed Gift Dialog/Ok");
        Screenshot(std::string("gift-claimed-") + kind);
        Tap("Claimed Gift Dialog/Ok");
    }
    // The cage pointer was taken before the claims, so this also shows that the goods entered the
    // very cage object that the game already had, without a reload.
    EXPECT_EQ(cage->birdDataList.size() + cage->itemDataList.size(), goods + 2);
    EXPECT_EQ(ServerPlayer().gifts.size(), 1u);
}

TEST_F(Friends, AGiftBirdWithoutRoomIsSoldOnce) {
    StartAsPlayer(5, [&](backend::Id me) {
        using namespace backend;
        PlaceEmptyBox(me);
        // Starts at 2 and so adds 28 birds to the cage. The next line adds 12 to the inventory as
        // well, because the gift must find no room in either place before a sale is offered.
        for (int bird = 2; bird < 30; ++bird) server.AddBird(me, 11, Gender::Male, Stage::Adult);
        for (int bird = 0; bird < 12; ++bird) server.AddBird(me, 11, Gender::Male, Stage::Adult, Place::Inventory);
        server.AddGift(me, "bird", 12);
    });
    const auto coins = ServerPlayer().coins;
    OpenGiftBox(*this);
    Tap("Gift Row/Claim");
    EXPECT_EQ(Text("Gift Claim Dialog/Sell"), "Sell 105");
    Screenshot("gift-no-room");
    Tap("Gift Claim Dialog/Sell");
    // After a restart the game shows the server's state: a sale that had not been recorded would
    // bring the gift back or miss the 105 coins.
    Reopen();
    EXPECT_EQ(ServerPlayer().coins, coins + 105);
    EXPECT_THAT(ServerPlayer().gifts, IsEmpty());
}

// The welcome gift comes with the first profile, so the box that the tutorial then offers holds it at once.
TEST_F(Friends, TheWelcomeGiftCountsDownFromTheFirstStartAndIsClaimedWithoutARestart) {
    // Starts without a prepared player, so the age dialog and the tutorial are passed as on a
    // first start.
    Start();
    Type("Age Dialog/Age", "31");
    Tap("Female");
    Tap("Age Dialog/Ok");
    Tap("Card 1/Skip");
    Tap("Get Box");
    // "1m 5s", or "40s" under a minute.
    const auto shownWait = [&] {
        // Chooses the format by the letter m: "1m 5s" gives 1 * 60 + 5 = 65, and "40s" gives 40.
        // The number of values that sscanf has read tells whether the text had the expected form.
        const std::string shown = Text("Gift Row/Time");
        int minutes = 0, seconds = 0;
        const bool read = shown.find('m') == std::string::npos
                              ? std::sscanf(shown.c_str(), "%ds", &seconds) == 1
                              : std::sscanf(shown.c_str(), "%dm %ds", &minutes, &seconds) == 2;
        EXPECT_TRUE(read) << shown;
        return minutes * 60 + seconds;
    };
    const auto serverWait = [&] { return ServerPlayer().gifts.at(0).ripensAt - clock->UtcSeconds(); };

    EXPECT_EQ(GameScene::instance->GetGiftBoxItem()->curFrameIndex, 1);
    OpenGiftBox(*this);
    EXPECT_FALSE(IsVisible("Gift Row/Claim"));
    EXPECT_NEAR(shownWait(), serverWait(), 1);
    FastForward(20s);
    EXPECT_NEAR(shownWait(), serverWait(), 1);
    EXPECT_GT(serverWait(), 10);
    Screenshot("gift-welcome-waiting");

    const backend::Player before = ServerPlayer();
    // One second beyond the server's time for the gift, with the dialog still open, so the Claim
    // button must appear by itself.
    FastForward(std::chrono::seconds(serverWait() + 1));
    Tap("Gift Row/Claim");
    EXPECT_TRUE(Shows("You got 100 Coins"));
    Screenshot("gift-welcome-claimed");
    Tap("Claimed Gift Dialog/Ok");
    EXPECT_TRUE(IsVisible("No Gifts"));

    const backend::Player after = ServerPlayer();
    EXPECT_THAT(after.gifts, IsEmpty());
    EXPECT_EQ(after.coins, before.coins + 100);
    EXPECT_EQ(DataManager::User().coin, after.coins);
    // The profile was asked for once in the whole test, which proves that the gift became
    // claimable without a restart.
    EXPECT_EQ(server.Sent("get_user_info").size(), 1u);
}

TEST_F(Friends, TheFreeGiftBoxIsOfferedUntilItIsTaken) {
    StartAsPlayer(1, [&](backend::Id me) {
        server.EditPlayer(
            me, [](auto& player) { std::erase_if(player.items, [](auto& item) { return item.kind == GIFT_BOX; }); });
    });
    WaitFor("Get Box");
    Screenshot("gift-box-offer");
    const auto coins = ServerPlayer().coins;
    Tap("Get Box");
    EXPECT_TRUE(DataManager::User().hasGiftBox);
    // The box must be the same entry in the cage's data as the object in the scene carries, not
    // merely be drawn there.
    EXPECT_THAT(DataManager::GetInstanse().GetUserCurCage()->itemDataList,
                Contains(GameScene::instance->GetGiftBoxItem()->itemData));
    Reopen();
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    EXPECT_EQ(ServerPlayer().coins, coins);
}

TEST_F(Friends, AnAccountWithAnotherGameIsKeptWithoutLossOrSwitchedTo) {
    deployment.facebookAccount = "Wren & Son";
    const auto link = [&] {
        Tap("Friends Button");
        Tap("Profile Tab");
        Tap("Profile Page/Facebook");
    };
    // The remembered player is exchanged while the game is closed, and the reopened game then
    // starts as that new one.
    const auto becomeNewPlayer = [&](int level) {
        Close();
        RememberPlayer(server.CreateReadyPlayer(level));
        Reopen();
    };
    StartAsPlayer(9);
    link();
    EXPECT_TRUE(Shows("Success"));

    becomeNewPlayer(5);
    const backend::Id keeper = PlayerId();
    link();
    EXPECT_THAT(Texts("Alert Dialog"), IsSupersetOf({"Level 9", "Level 5"}));
    Tap("Alert Dialog/Cancel");
    // Refusing the other game must not cost this one its local progress, of which the goal file is
    // the visible part.
    EXPECT_TRUE(std::filesystem::exists(Constants::GOAL_DATA_FILE_PATH()));
    EXPECT_EQ(PlayerId(), keeper);

    becomeNewPlayer(3);
    link();
    Tap("Alert Dialog/Ok");
    // The user data can be absent while the other game loads, so it is tested before the level is
    // read. Level 5 is expected and not 9: by cancelling, the second player kept their game and
    // the account went over to it.
    WaitUntil([&] { return DataManager::GetInstanse().userData && DataManager::User().level == 5; });
    WaitForAviary();
    EXPECT_EQ(PlayerId(), keeper);
}

}  // namespace
}  // namespace nestvale::test
