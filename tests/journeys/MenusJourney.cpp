/*
 * Plays the game's menus through named widgets and checks what the screen shows against what the
 * test server stores. Goals and deployment values are set before the game starts; then a test taps
 * its way through dialogs, and where a change reaches the server by a sync, it lets that finish
 * before reading the server's player. Server answers can be held back to look at the state in
 * between. Reopening the game shows which choices and payments outlast a session.
 */
#include "data/PreferenceManager.h"
#include "engine/AudioSource.h"
#include "engine/Device.h"
#include "engine/ui/Widgets.h"
#include "rules/RulesFixture.h"
#include "screens/shop/FlingerItem.h"
#include "screens/shop/ShopDialog.h"
#include "server/Command.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/LayoutManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale::test {
namespace {

using backend::Id;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Menus : public RulesFixture {
protected:
    // The opener is static state on Device, and a test below installs one that captures a local
    // vector by reference. Clearing it here keeps it from outliving that vector and from reaching
    // the next test.
    ~Menus() override { Device::SetUrlOpener({}); }

    // Looks the scene up on every call, so a test can go on using it after Reopen without holding
    // a stale reference.
    static GameScene& Scene() { return *GameScene::instance; }
    void UseRealGoals() { server.Behave("get_goals"); }
    bool HasTexture(const Target& picture) { return Find<ui::Picture>(picture)->texture != nullptr; }

    // Expects the first card to be on its way and ends by tapping Finish on the last. With three
    // cards, card 1 has only a right arrow, card 2 has both and card 3 has only a left one.
    void PageThrough(int cards, const std::string& screenshot) {
        for (int number = 1; number <= cards; ++number) {
            const std::string card = "Card " + std::to_string(number);
            // The button waited for differs by position: "Card 1/Skip" and "Card 2/Skip", but
            // "Card 3/Finish" when there are three.
            Reach(card + (number < cards ? "/Skip" : "/Finish"));
            EXPECT_EQ(CanTap(card + "/Left"), number > 1);
            EXPECT_EQ(CanTap(card + "/Right"), number < cards);
            EXPECT_TRUE(HasTexture(card + "/Picture"));
            Screenshot(screenshot + "-" + std::to_string(number));
            Tap(card + (number < cards ? "/Right" : "/Finish"));
        }
    }
};

TEST_F(Menus, AGoalLeadsToItsGoodCompletesAndPaysOnce) {
    // The reward is JSON inside a JSON string, hence the raw literal. The 1 before the values is
    // the target that the progress shows as "0 / 1".
    ServeGoals({Goal(7, GoalData::TYPE_GET_X_OF_Y_ITEM, 1,
                     {{"value", 501}, {"reward", R"({"Coin":50,"Feather":2,"Item":"502","UnlockBird":"999"})"}})});
    StartAsPlayer(5);
    Tap("Goal Button");
    EXPECT_EQ(Text("Goal 7/Progress"), "0 / 1");
    EXPECT_EQ(Text("Goal 7/ItemLayout"), "Sunflowers");
    EXPECT_TRUE(HasTexture("Goal 7/IconTexture"));

    Tap("Goal 7/Show");
    for (const Ref<FlingerItem>& card : Scene().ShopDialogScript->itemsPool) {
        if (ui::Find<ui::Label>(card, "Name")->GetText() == "Potted Fern") Tap(card);
    }
    Tap(std::string(LayoutManager::ITEM_BUY_DIALOG) + "/Buy");
    // Read after the purchase but before the claim, so the price stays out of the expected
    // difference of 50.
    const int coins = User().coin;
    WaitFor("Reward Dialog/Claim");
    Screenshot("goal-complete");
    Tap("Reward Dialog/Claim");
    SyncAndSettle();
    EXPECT_EQ(ServerPlayer().coins, coins + 50);

    // A goal that was still open after a restart would offer its reward again; the wait gives such
    // a dialog time to appear.
    Reopen();
    Wait(2);
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    EXPECT_EQ(User().coin, coins + 50);
}

TEST_F(Menus, AClaimsExperienceRaisesTheLevelWhenTheServerHasPaidIt) {
    // The chest pays 10 experience and completes "Hidden Treasure", which pays 10 more: level 6 begins at 650.
    UseRealGoals();
    // Starting at 630 makes both payments necessary: the chest alone reaches 640, and only the
    // goal's 10 brings 650.
    StartAsPlayer(5, [&](Id me) { server.EditPlayer(me, [](backend::Player& player) { player.experience = 630; }); });
    Tap("ItemObjectChest");
    // This sync has to finish before the answers are held, so that what stays pending afterwards
    // is the claim.
    SyncAndSettle();
    server.HoldAnswer(Command::SYNC);
    server.HoldAnswer(Command::SYNC_CAGE);
    WaitFor("Reward Dialog/Claim");
    Tap("Reward Dialog/Claim");
    // Experience is counted on screen at once, while the level waits for the server's answer. The
    // two therefore disagree until the answers are released.
    EXPECT_EQ(User().experience, 650) << "shown at the tap";
    EXPECT_EQ(User().level, 5) << "before the server has paid it";
    EXPECT_FALSE(IsOpen(LayoutManager::LEVEL_UP_DIALOG));

    server.Behave(Command::SYNC);
    server.Behave(Command::SYNC_CAGE);
    WaitUntil([&] { return User().level == 6; });
    EXPECT_TRUE(IsOpen(LayoutManager::LEVEL_UP_DIALOG));
    EXPECT_EQ(ServerPlayer().experience, 650);
}

TEST_F(Menus, GoalsAreClaimedFromTheListOrSkippedForFeathers) {
    // The server pays the rewards of its own goals, and "Tickle Time" pays 40 coins.
    const Json reward{{"reward", R"({"Coin":40})"}, {"hint", "Look closely."}};
    ServeGoals({Goal(4, GoalData::TYPE_HAVE_CAGE, 1, reward), Goal(5, GoalData::TYPE_BREED, 3, reward),
                Goal(6, GoalData::TYPE_GET_X_OF_Y_ITEM, 1, {{"value", 9999}})});
    StartAsPlayer(5, [&](Id me) { server.EditPlayer(me, [](backend::Player& player) { player.feathers = 7; }); });
    const int coins = User().coin;
    // Goal 4 is already met at the start and announces itself. Going back without claiming leaves
    // it in the list, where it is claimed below.
    WaitFor("Reward Dialog/Claim");
    PressBack();

    Tap("Goal Button");
    Screenshot("goals-claimable");
    EXPECT_FALSE(IsVisible("Goal 6/Show")) << "its item is not on sale";
    Tap("Goal 4/Claim");
    Tap("Goal 5/Skip");
    Tap("Alert Dialog/Ok");
    EXPECT_FALSE(IsVisible("Goal 4") || IsVisible("Goal 5"));

    // Skipping goal 5 took 5 of the 7 feathers. The remaining 2 do not cover another skip, so
    // confirming brings up a second alert, and cancelling that leaves the goal in place.
    Tap("Goal 6/Skip");
    Tap("Alert Dialog/Ok");
    Tap("Alert Dialog/Cancel");
    EXPECT_TRUE(CanTap("Goal 6/Skip")) << "two feathers are too few";
    SyncAndSettle();
    EXPECT_EQ(ServerPlayer().coins, coins + 40);
    EXPECT_EQ(ServerPlayer().feathers, 2);
}

TEST_F(Menus, AColourGoalShowsItsBirdIfItNamesColours) {
    const int type = GoalData::TYPE_HAVE_X_OF_Y_BIRDS_WITH_W_EXACT_COLORS_IN_Z_CAGE;
    ServeGoals({Goal(904, type, 9, {{"value", 1}, {"params", R"({"colours":["0x74CCF7","0xFFE55C"]})"}}),
                Goal(905, type, 9, {{"value", 1}, {"params", R"({"colours":[]})"}})});
    StartAsPlayer(5);
    Tap("Goal Button");
    // The bird is a child of the icon: two named colours give one child, an empty list gives none.
    EXPECT_EQ(Find("Goal 904/IconTexture")->GetChildCount(), 1u);
    EXPECT_EQ(Find("Goal 905/IconTexture")->GetChildCount(), 0u);
    Screenshot("goals-colours");
}

TEST_F(Menus, MusicStaysOffAfterARestart) {
    StartAsPlayer();
    Tap("Settings Button");
    Tap("Music/Switch");
    EXPECT_TRUE(Scene().musicSource->IsMuted());
    EXPECT_TRUE(HasTexture("Language Button/Flag"));
    Screenshot("settings");

    // The switch must be restored from what was saved. The other two states show that muting music
    // did not turn them off as well.
    Reopen();
    Tap("Settings Button");
    EXPECT_TRUE(Scene().musicSource->IsMuted());
    EXPECT_EQ(Text("Music/State"), "Off");
    EXPECT_EQ(Text("Sound/State"), "On");
    EXPECT_EQ(Text("Notifications/State"), "On");
}

// Each screenshot fails on a text that is cut off.
TEST_F(Menus, EveryMenuFitsInEveryLanguage) {
    UseRealGoals();
    StartAsPlayer(3);
    // A copy of the title taken before the first language change. Each round swaps in its own
    // title and compares it with the previous one, so a switch without effect fails.
    std::string lastTitle = StringsConstants::settings;
    for (const std::string language : {"Russian", "Spanish", "English"}) {
        Tap("Settings Button");
        Tap("Language Button");
        Screenshot("languages");
        Tap("Languages Select Dialog/" + language);
        // Choosing a language leads back to the aviary, which must be ready before Settings can be
        // tapped again.
        WaitForAviary();

        Tap("Settings Button");
        const std::string title = Text("Settings Dialog/Title");
        EXPECT_NE(std::exchange(lastTitle, title), title);
        Screenshot("settings-" + language);
        Tap("Settings Dialog/Tutorial");
        PageThrough(5, "tutorial-" + language);

        // Going back after the picture closes the screen, so that the next main button can be
        // reached.
        const auto look = [&](const std::string& screen) {
            Screenshot(screen + "-" + language);
            PressBack();
        };
        Tap("Settings Button");
        Tap("Settings Dialog/Support");
        look("support");
        Tap("Goal Button");
        ScrollTo("Goal 7");
        look("goals");
        Tap("News Button");
        look("news");
        DialogManager::GetInstance().ShowRateDialogImmediate();
        look("rate");
    }
}

TEST_F(Menus, ATakenNameIsRefused) {
    StartAsPlayer(5);
    // Without a name, the Friends button leads to the rename dialog first; the friends list
    // follows only once a name is accepted.
    PreferenceManager::getInstance().SetHasName(false);
    Tap("Friends Button");
    Type("ProfileRenameContainer/Name", "Maple");
    Tap("ProfileRenameContainer/Rename");
    EXPECT_TRUE(Shows(StringsConstants::userRenameFailed));
    EXPECT_THAT(OpenDialogs(), ElementsAre(LayoutManager::PROFILE_RENAME_CONTAINER));

    // The ampersand must arrive at the server unchanged, not cut off or escaped.
    Type("ProfileRenameContainer/Name", "Pip & Co");
    Tap("ProfileRenameContainer/Rename");
    EXPECT_EQ(ServerPlayer().name, "Pip & Co");
    EXPECT_THAT(OpenDialogs(), ElementsAre(LayoutManager::FRIENDS_DIALOG));
    EXPECT_TRUE(PreferenceManager::getInstance().HasName());
}

TEST_F(Menus, TheProfileRenamesAndSharesItsSignInWithTheSettings) {
    deployment.playGamesAccount = "robin";
    StartAsPlayer(5);
    Tap("Settings Button");
    Tap("Settings Dialog/Sign In");
    EXPECT_THAT(server.Sent("connect_google_plus"), SizeIs(1));
    EXPECT_TRUE(CanTap("Settings Dialog/Sign Out"));
    Tap("Settings Dialog/Close");

    Tap("Friends Button");
    Tap("Profile Tab");
    EXPECT_EQ(Text("Profile Page/Level"), "5");
    Tap("Profile Page/Rename");
    Type("ProfileRenameContainer/Name", "Pip");
    Tap("ProfileRenameContainer/Rename");
    EXPECT_EQ(Text("Profile Page/User Name"), "Pip");
    // Signing out here must also show in the settings, where the sign-in was made.
    Tap("Profile Page/Sign Out");
    EXPECT_TRUE(CanTap("Profile Page/Sign In"));
    PressBack();

    Tap("Settings Button");
    EXPECT_TRUE(CanTap("Settings Dialog/Sign In"));
}

TEST_F(Menus, AFirstRunShowsFiveCardsThenTheGiftBoxAndTheGoals) {
    UseRealGoals();
    Start();
    Type("Age Dialog/Age", "31");
    Tap("Female");
    Tap("Age Dialog/Ok");
    WaitForAviary();

    PageThrough(5, "first-run");
    EXPECT_THAT(OpenDialogs(), ElementsAre(LayoutManager::GIFT_CONTENT_DIALOG));
    PressBack();
    Wait(3);
    Tap("Goal Button");
    EXPECT_TRUE(IsOpen(LayoutManager::GOALS_DIALOG));
}

TEST_F(Menus, LateNewsRaiseTheBadgeUntilTheyAreRead) {
    // Removes the third text of the first entry. Its tutorial must still have three cards, the
    // last with an empty description.
    server.EditAnswer("get_news", [](Json& answer) { answer.at(0).at("texts").erase(2); });
    server.HoldAnswer("get_news");
    StartAsPlayer();
    EXPECT_FALSE(IsVisible(Scene().newsInfoBg));
    server.Behave("get_news");
    Settle();
    EXPECT_TRUE(IsVisible(Scene().newsInfoBg));

    Tap("News Button");
    EXPECT_FALSE(IsVisible(Scene().newsInfoBg));
    EXPECT_FALSE(IsVisible("News 1/Tutorial"));
    Tap("News 2/Tutorial");
    // Card 3 is read before any paging, so it must already exist while card 1 is in front.
    EXPECT_EQ(ui::Find<ui::Label>(Find("Card 3"), "Description")->GetText(), "");
    PageThrough(3, "news-card");
    EXPECT_THAT(OpenDialogs(), IsEmpty());

    Reopen();
    EXPECT_FALSE(IsVisible(Scene().newsInfoBg));
}

TEST_F(Menus, LevelFourAsksForARatingAndThreeStarsLeadToSupport) {
    ServeGoals({Goal(1, GoalData::TYPE_PASS_LEVEL, 0, {{"value", 4}})});  // "Fledgling", which the server knows
    StartAsPlayer(3);
    Tap("Settings Button");
    EarnNextLevel();
    Wait(2);
    // The level-up dialog waits while the settings are open and appears once they are closed.
    EXPECT_THAT(OpenDialogs(), ElementsAre(LayoutManager::SETTINGS_DIALOG));
    Tap("Settings Dialog/Close");
    EXPECT_EQ(Text("LevelUp Dialog/Level"), "4");
    Screenshot("level-up");
    Tap("LevelUp Dialog/Ok");

    EXPECT_THAT(OpenDialogs(), ElementsAre(LayoutManager::RATE_DIALOG));
    // The later star replaces the earlier one, so the mail carries a rating of 3.
    Tap("Star 5");
    Tap("Star 3");
    Screenshot("rate");
    Tap("Rate Dialog/Send");
    Type("Support Dialog/Details", "More owls, please");
    Tap("Submit");
    Tap("Reward Dialog/Claim");  // it has waited behind all four

    Tap("Settings Button");
    Tap("Settings Dialog/Support");
    Type("Support Dialog/Subject", "Thanks");
    Tap("Submit");
    const auto mails = server.Sent("send_mail");
    // Stops the test on a wrong count, since the lines below index both mails.
    ASSERT_THAT(mails, SizeIs(2));
    EXPECT_EQ(mails[0].params.at("rating"), "3");
    EXPECT_EQ(mails[0].params.at("message"), "More owls, please");
    // Support opened from the settings sends rating 0 and an empty message; nothing carries over
    // from the first mail.
    EXPECT_EQ(mails[1].params.at("rating"), "0");
    EXPECT_EQ(mails[1].params.at("message"), "");
}

TEST_F(Menus, APlayerWhoDeclinesForGoodIsNotAskedAgain) {
    StartAsPlayer(5);
    EarnNextLevel();
    Tap("LevelUp Dialog/Ok");
    Tap("Rate Dialog/Never");
    Reopen();
    // Even a direct request must open nothing, and after a restart, so the refusal has to be
    // stored.
    DialogManager::GetInstance().ShowRateDialogImmediate();
    EXPECT_THAT(OpenDialogs(), IsEmpty());
}

TEST_F(Menus, FiveStarsOpenTheStoreAndEndTheAsking) {
    std::vector<std::string> opened;
    // emplace_back returns the stored string, so the opener records the address and reports
    // success for any that is not empty.
    Device::SetUrlOpener([&](const std::string& url) { return !opened.emplace_back(url).empty(); });
    deployment.googlePlayUrl = "https://store.example/nestvale";
    StartAsPlayer(5);
    EarnNextLevel();
    Tap("LevelUp Dialog/Ok");
    Tap("Star 5");
    Tap("Rate Dialog/Send");
    EXPECT_THAT(opened, Contains(deployment.googlePlayUrl));
    EXPECT_EQ(ServerPlayer().reviewState, Constants::APP_RATED);

    // The first level gained was 6, so these rounds reach 7 and 8. The number only labels a
    // failure.
    for (const int level : {7, 8}) {
        EarnNextLevel();
        Tap("LevelUp Dialog/Ok");
        EXPECT_THAT(OpenDialogs(), IsEmpty()) << level;
    }
}

}  // namespace
}  // namespace nestvale::test
