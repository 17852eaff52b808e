/*
 * Follows the way from launching the game to a usable aviary, and the places where that way stops:
 * the age form, the offer to restore a lost game, a required update, bad answers and missing
 * files. A test either prepares a player whom the game remembers or starts without one, which
 * leads to the age form. Deleting the local settings between two starts plays a player who lost
 * them, while the server keeps its records. The order of requests and the files fetched serve as
 * evidence next to what the screen shows.
 */
#include <filesystem>
#include <limits>

#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/Device.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Widgets.h"
#include "shell/GameScene.h"
#include "shell/texts/LocalizationManager.h"
#include "shell/texts/StringsConstants.h"
#include "support/game/Journey.h"

namespace nestvale::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StartUp : public Journey {
protected:
    // Expects the age dialog on the screen and leaves it with a complete form, so the game goes on
    // to load.
    void FillInAge() {
        Type("Age Dialog/Age", "31");
        Tap("Female");
        Tap("Age Dialog/Ok");
    }

    // The game is closed first so that it cannot write its settings again after the removal.
    // Reload then drops the values still held in memory, which would otherwise outlive the file.
    void CloseAndDeleteSettings() {
        Close();
        std::filesystem::remove(dataFolder.GetPath() / "settings.json");
        SettingsStore::Reload();
    }

    // Creates the player on the server and stores the identity locally, so the next Start skips
    // the age form.
    void RememberReadyPlayer() { RememberPlayer(server.CreateReadyPlayer()); }
};

TEST_F(StartUp, AReadyPlayerGoesStraightToTheAviary) {
    StartAsPlayer(5);

    EXPECT_THAT(OpenDialogs(), IsEmpty());
    EXPECT_EQ(DataManager::User().level, 5);
    EXPECT_EQ(server.Commands().at(0), "supported_language_texts");
    EXPECT_EQ(server.Commands().at(1), "get_user_info");
    Screenshot("aviary");
}

// 3,000,000,000 does not fit an int, whose maximum is 2,147,483,647. The game shows that maximum
// and logs the real value, and the server's balance stays untouched.
TEST_F(StartUp, ABalanceBeyondWhatTheGameCountsStillLetsThePlayerIn) {
    StartAsPlayer(5, [&](backend::Id me) {
        server.EditPlayer(me, [](backend::Player& player) { player.coins = 3'000'000'000; });
    });

    EXPECT_THAT(OpenDialogs(), IsEmpty());
    EXPECT_EQ(DataManager::User().coin, std::numeric_limits<int>::max());
    EXPECT_THAT(LoggedLines(), Contains(HasSubstr("\"money\": 3000000000 is beyond what the game counts")));
    EXPECT_EQ(ServerPlayer().coins, 3'000'000'000) << "nothing is lost on the server";
}

TEST_F(StartUp, ANewPlayerComesBackAndIsRestoredAfterLosingTheSettings) {
    Launch();
    WaitFor("Age Dialog/Ok");
    Type("Age Dialog/Age", "31");
    Tap("Female");
    Screenshot("start-age");
    // Taps through the window and then polls, in order to look at the progress bar while files are
    // still coming in.
    Window().Tap(Reach("Age Dialog/Ok"));
    WaitUntil([&] { return server.FetchedFiles().size() > 10; });
    EXPECT_GE(Find<ui::ProgressBar>("Progress Bar")->GetValue(), 0.2f);
    Screenshot("start-loading");
    WaitForAviary();
    const backend::Id player = PlayerId();
    EXPECT_EQ(server.Sent("get_user_info").at(0).params.at("age"), "31");
    EXPECT_EQ(server.Sent("get_user_info").at(0).params.at("gender"), "0");

    // Clears the record of the first launch, so the empty list of fetched files below speaks for
    // the reopened game alone: it uses the files it already has.
    server.ForgetExchanges();
    Reopen();
    EXPECT_THAT(server.PlayerIds(), ElementsAre(player));
    EXPECT_THAT(server.FetchedFiles(), IsEmpty());

    CloseAndDeleteSettings();
    // The level changes while the game is closed and its settings are gone, so a 7 on the label
    // can only have come from the server.
    server.SetLevel(player, 7);
    Start();
    EXPECT_EQ(Text("Alert Dialog/Title"), "Restore Game");
    Screenshot("start-restore");
    Tap("Alert Dialog/Ok");
    WaitForAviary();
    EXPECT_EQ(PlayerId(), player);
    EXPECT_EQ(Text(GameScene::instance->userLevelLabel), "7");
}

TEST_F(StartUp, ANewGameCanBeChosenOverTheOldOne) {
    Start();
    FillInAge();
    const backend::Id first = PlayerId();

    CloseAndDeleteSettings();
    Start();
    // Declining the restore leads to the age form again, and filling it in creates a second player
    // instead of returning the first.
    Tap("Alert Dialog/Cancel");
    FillInAge();
    WaitForAviary();
    EXPECT_NE(PlayerId(), first);
}

TEST_F(StartUp, TheAgeFormPointsOutWhatIsMissing) {
    Start();
    Tap("Age Dialog/Ok");
    EXPECT_EQ(Text("Age Error"), StringsConstants::AGE_REQUIRED_FIELD);

    Type("Age Dialog/Age", "0");
    Tap("Age Dialog/Ok");
    EXPECT_EQ(Text("Age Error"), StringsConstants::MUST_BE_GREATER_THAN_ZERO);

    // The letter is dropped and the input ends at three digits: 1, 2 and 3 stay, 4 and 5 are cut
    // off. The age is then accepted, so its error goes and the missing gender is reported. No
    // player is requested until both are given.
    Type("Age Dialog/Age", "1x2345");
    EXPECT_EQ(Text("Age Dialog/Age"), "123");
    Tap("Age Dialog/Ok");
    EXPECT_FALSE(IsVisible("Age Error"));
    EXPECT_TRUE(IsVisible("Gender Error"));
    EXPECT_THAT(server.Sent("get_user_info"), IsEmpty());
    Screenshot("start-age-errors");
}

TEST_F(StartUp, TheBackKeyAsksBeforeQuitting) {
    Start();
    PressBack();
    Screenshot("start-exit");
    Tap("Alert Dialog/Cancel");
    EXPECT_THAT(OpenDialogs(), ElementsAre(LayoutManager::AGE_DIALOG));

    PressBack();
    Tap("Alert Dialog/Ok");
    EXPECT_FALSE(IsRunning());
}

// The second start has no settings, yet the linked account leads to the same player without an age
// form or a restore question.
TEST_F(StartUp, ALinkedAccountIsRestoredWithoutAsking) {
    deployment.playGamesAccount = "robin";
    Start();
    FillInAge();
    WaitForAviary();
    const backend::Id player = PlayerId();

    CloseAndDeleteSettings();
    server.ForgetExchanges();
    Start();
    EXPECT_EQ(PlayerId(), player);
    EXPECT_THAT(server.Sent("check_new_user"), IsEmpty());
    EXPECT_EQ(server.Sent("get_user_info").at(0).params.at("money"), "-1");
}

TEST_F(StartUp, AnOutdatedGameStopsAtTheUpdateDialog) {
    std::string opened;
    // Stores the address and reports success if it is not empty. The lambda refers to the local
    // string, so the opener has to be reset before the test ends.
    Device::SetUrlOpener([&](const std::string& url) { return !(opened = url).empty(); });
    server.EditAnswer("get_user_info", [](Json& answer) {
        answer["config"].update({{"update_version", 121},
                                 {"update_dialog_text", "A new version is out."},
                                 {"update_dialog_url", "https://store.example/nestvale"}});
    });
    RememberReadyPlayer();
    Start();

    EXPECT_EQ(Text("Alert Dialog/Description"), "A new version is out.");
    Tap("Alert Dialog/Ok");
    EXPECT_EQ(opened, "https://store.example/nestvale");
    EXPECT_THAT(server.Sent("get_resources_spine1"), IsEmpty());
    Device::SetUrlOpener({});
}

TEST_F(StartUp, AMalformedAnswerOffersARestartThatWorks) {
    const ExpectedErrors malformed;
    RememberReadyPlayer();
    // Each answer is valid JSON but a list where an object is expected. Every turn starts the game
    // again with one command broken and then repairs it, so the restart chosen in the last alert
    // finds all four in order.
    for (const char* command : {"get_user_info", "get_resources_spine1", "get_inventory_items", "get_user_wishlist"}) {
        SCOPED_TRACE(command);
        server.Answer(command, "[]");
        Start();
        EXPECT_EQ(Text("Alert Dialog/Description"), StringsConstants::JSON_ERROR);
        server.Behave(command);
    }
    Tap("Alert Dialog/Cancel");
    WaitForAviary();
}

TEST_F(StartUp, APackThatFailsKeepsTheAviaryShut) {
    const ExpectedErrors okDialog("=error=");
    server.Answer("items_data.xml", "", 404);
    RememberReadyPlayer();
    Start();
    Wait(5);

    // The scene must not exist even after a further wait: a failed pack stops the game before the
    // aviary is built.
    EXPECT_FALSE(GameScene::instance);
    EXPECT_EQ(Text("Alert Dialog/Description"), StringsConstants::NO_NETWORK);
    Screenshot("start-no-network");
}

TEST_F(StartUp, AFolderNameFromTheServerCannotLeaveTheDataFolder) {
    const ExpectedErrors refused;
    server.EditAnswer("get_resources_spine1", [](Json& answer) { answer["birds"][0]["specie"] = "../escaped"; });
    RememberReadyPlayer();
    Start();

    EXPECT_EQ(Text("Alert Dialog/Description"), StringsConstants::JSON_ERROR);
    // The name would climb one folder up from where bird packs are kept. The answer is refused as
    // malformed, and nothing may appear under that name.
    EXPECT_FALSE(exists(dataFolder.GetPath() / "escaped"));
}

TEST_F(StartUp, ANewLanguageRestartsTheGameInIt) {
    StartAsPlayer();
    // Copied by value, because the change of language replaces the text behind the constant.
    const std::string english = StringsConstants::shop;

    LocalizationManager::SetNewLanguage("Spanish");
    WaitForAviary();
    EXPECT_NE(StringsConstants::shop, english);

    Reopen();
    EXPECT_EQ(LocalizationManager::instance->currentLanguage, "Spanish");
}

}  // namespace
}  // namespace nestvale::test
