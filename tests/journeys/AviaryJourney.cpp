/*
 * Plays the aviary from start to shutdown against a test server: cleaning, moving items, growing
 * birds, visits, cage switches, themes and the HUD. A large part follows coins from the game's
 * memory through the pending amounts and the outbox on disk to the server. Those journeys fail a
 * request, fill the disk or kill the game at a chosen moment, then restart and compare both
 * balances. Fake time is moved by the clock, by window steps or by FastForward, and Settle or a
 * Wait has to come before a result is read.
 */
#include <filesystem>
#include <optional>

#include "creature/BirdController.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/FriendData.h"
#include "data/OfferData.h"
#include "data/PreferenceManager.h"
#include "data/ShopItemData.h"
#include "engine/Camera.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Widgets.h"
#include "item/ItemController.h"
#include "rules/ActionManager.h"
#include "rules/ShopDataManager.h"
#include "rules/SpecialOfferManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/LayoutManager.h"
#include "shell/dialog/Loading.h"
#include "shell/dialog/LoadingBlack.h"
#include "shell/input/InputController.h"
#include "shell/texts/LocalizationManager.h"
#include "shell/texts/StringsConstants.h"
#include "support/ExpectedErrors.h"
#include "support/FullDisk.h"
#include "support/game/Journey.h"

namespace nestvale::test {
namespace {

using namespace std::chrono_literals;
using backend::Id;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Short ways into the live scene. They look the scene and the player's data up on every call,
// because a restart replaces the scene; a reference kept from before would point at the old one.
class AviaryScene : public Journey {
protected:
    static GameScene& Scene() { return *GameScene::instance; }
    static CageData& Cage() { return *DataManager::User().cageData; }
    static Vec2 OnScreen(Vec2 point) { return Camera::Main().WorldToScreen(point); }
    static Vec2 OnScreen(const Ref<GameObject>& object) { return OnScreen(object->GetPosition()); }
    static std::shared_ptr<BirdData> BirdOnScreen(Id id) {
        return Scene().getBirdById(std::to_string(id))->GetComponent<BirdController>()->birdData;
    }

    /// A reward that only the next cage sync tells the server about.
    static void EarnCoins(int coins) {
        // The balance and the pending amount go up together: the first is what the game shows, the
        // second is what the sync sends. With only one of them, game and server would drift apart.
        DataManager::User().coin += coins;
        ActionManager::instanse->AddPending(MONEY_AMOUNT, coins);
    }

    /// The full-screen button hides the HUD, and a second tap brings it back.
    void ToggleFullScreenBothWays() {
        Tap("Full Screen Btn");
        // The HUD needs this second to fade before its buttons can be judged.
        Wait(1);
        EXPECT_FALSE(CanTap("Shop Button"));
        Tap("Full Screen Btn");
        Wait(1);
        EXPECT_TRUE(CanTap("Shop Button"));
    }

    void WaitForCage() {
        // A switch of cages hides behind the black cover, so its closing marks the end of the
        // switch.
        WaitUntil([] { return !Scene().loadingBlackDialog->isOpen; });
    }

    void VisitMaple() {
        Scene().setCage(FindRecord(DataManager::User().friendsDataList, &FriendData::FirstName, "Maple"), std::nullopt);
        WaitForCage();
    }

    std::vector<std::string> SyncedCoins() {
        std::vector<std::string> amounts;
        for (const backend::Exchange& sync : server.Sent("sync_cage")) {
            // A sync with no coins to send lacks the parameter and is left out, so the list can be
            // shorter than the number of syncs. The amounts are strings, in the order sent.
            if (sync.params.contains("sending_money")) amounts.push_back(sync.params.at("sending_money"));
        }
        return amounts;
    }
};

TEST_F(AviaryScene, WipingADirtyCagePaysOnce) {
    // A moment this long past gives the cage its dirt, which the test counts as 41 spots.
    StartAsPlayer(5, [&](Id me) { server.EditPlayer(me, [](backend::Player& p) { p.cages.at(0).dirtyAt = 1; }); });
    const int coins = DataManager::User().coin;
    // This refers to the game's own list, which shrinks as spots are wiped; hence the modulo by
    // its present size in the loop.
    const auto& dirts = DataManager::GetInstanse().dirts;
    ASSERT_THAT(dirts, SizeIs(41));

    Tap("Clean Tool");
    Window().Press({640, 360});
    // The pointer stays four frames at a spot and shifts a little in each: frame 9 goes to spot 9
    // / 4 = 2 with a shift of 1. The limit of 1000 frames ends the loop if a spot cannot be wiped.
    for (int frame = 0; frame < 1000 && !dirts.empty(); ++frame) {
        Window().MovePointer(OnScreen(dirts.at(frame / 4 % dirts.size())) + Vec2(frame % 4));
        if (frame == 30) Screenshot("aviary-cleaning");
    }
    Window().Release();
    Settle();

    EXPECT_THAT(OpenDialogs(), testing::Contains(LayoutManager::ALL_CLEAN_DIALOG));
    EXPECT_THAT(server.Sent("clean_cage"), SizeIs(1));
    Reopen();
    EXPECT_THAT(DataManager::GetInstanse().dirts, IsEmpty());
    EXPECT_EQ(DataManager::User().coin, coins + DataManager::Config().cleanCageMoney);
}

TEST_F(AviaryScene, APerchStandsWhereItWasDroppedAfterARestart) {
    StartAsPlayer(5);
    const std::string id = Cage().itemDataList.at(1)->userItemId;
    // The object is looked up anew each time, so the same lambda works after the restart.
    const auto perch = [&] { return OnScreen(Scene().GetItemById(id)->GetObject()); };

    Tap("Item Tool");
    const Vec2 before = perch();
    Drag(before, before + Vec2(-150, 90));
    EXPECT_NEAR(perch().x, before.x - 150, 8);
    // The finger may lift over the HUD.
    Drag(perch(), Reach("Friends Button"));
    const Vec2 dropped = perch();
    EXPECT_THAT(OpenDialogs(), IsEmpty());

    FastForward(25s);
    // Both drags are reported in one request, some time after the last one.
    EXPECT_THAT(server.Sent("set_items_position"), SizeIs(1));
    Reopen();
    EXPECT_LT(Distance(perch(), dropped), 6);
}

TEST_F(AviaryScene, AnEggHatchesAndTheTeenGrowsUp) {
    Id id = 0;
    // The id is known only once the setup has run, which is before StartAsPlayer returns.
    StartAsPlayer(5, [&](Id me) { id = server.AddBird(me, 11, backend::Gender::Male, backend::Stage::Egg); });
    // The egg was the last bird added, so it is the server's last one too.
    const auto serverStage = [&] { return ServerPlayer().birds.back().StageAt(clock->UtcSeconds()); };
    const Ref<GameObject> egg = Scene().getBirdById(std::to_string(id));
    Screenshot("aviary-egg");

    // A frame of more than a minute also runs the statistics tick, right after the countdown's own.
    clock->AdvanceSeconds(BirdOnScreen(id)->ageChangeTimeSeconds);
    Window().Step(61);
    WaitUntil([&] { return !egg; });
    Wait(0.25f);
    Screenshot("aviary-hatching");
    // The game and the server reach the stage separately, each from its own record of time, and
    // have to agree.
    EXPECT_EQ(BirdOnScreen(id)->age, BirdData::teenage);
    EXPECT_EQ(serverStage(), backend::Stage::Teen);
    // Two birds and the hatched one: the egg's object was replaced, not joined by a second entry.
    EXPECT_THAT(Cage().birdDataList, SizeIs(3));
    EXPECT_EQ(Text("Bird Count"), "3");

    const float teenSize = Scene().getBirdById(std::to_string(id))->GetLocalScale().y;
    clock->AdvanceSeconds(BirdOnScreen(id)->ageChangeTimeSeconds);
    WaitUntil([&] { return BirdOnScreen(id)->age == BirdData::adult; }, 3);
    // A teen is drawn at BABY_SCALE times the adult size, so dividing by it gives the full size.
    // The restart then confirms the age from the server's data.
    EXPECT_FLOAT_EQ(Scene().getBirdById(std::to_string(id))->GetLocalScale().y, teenSize / BirdData::BABY_SCALE);
    Reopen();
    EXPECT_EQ(BirdOnScreen(id)->age, BirdData::adult);
    EXPECT_TRUE(BirdOnScreen(id)->canBreed);
}

TEST_F(AviaryScene, AVisitChangesTheHudAndHomeBringsItBack) {
    StartAsPlayer(5);
    const std::string ownName = Text("Cage Name");
    // A tool for the player's own cage is in hand when the visit starts, so the visit itself has
    // to switch to interaction mode.
    Tap("Item Tool");

    VisitMaple();
    EXPECT_EQ(Text("Cage Name"), "Maple's Corner");
    EXPECT_EQ(Text("Friend Name"), "Maple");
    EXPECT_FALSE(IsVisible("Breed Button"));
    EXPECT_EQ(GameScene::gameMode, GameScene::game_mode_interaction);
    Tap("Bird Tool");
    EXPECT_TRUE(Shows(StringsConstants::cantSeeBirdsFriendsCage));
    // The refused tool leaves the hand selected.
    EXPECT_TRUE(Scene().handToggle->IsOn());
    Screenshot("aviary-visit");

    // During a visit the shop's button leads home instead.
    EXPECT_EQ(Text("Shop Button"), StringsConstants::home);
    Tap("Shop Button");
    WaitForCage();
    EXPECT_EQ(Text("Cage Name"), ownName);
    EXPECT_EQ(Text("Bird Count"), "2");
    EXPECT_TRUE(CanTap("Breed Button"));
    EXPECT_THAT(OpenDialogs(), IsEmpty());
}

TEST_F(AviaryScene, QuickSwitchesKeepTheCagesApartAndTheCountdownsTrue) {
    StartAsPlayer(5, [&](Id me) {
        // The new cage's id is an argument here, so the cage exists before the bird is put into
        // it.
        server.AddBird(me, 61, backend::Gender::Male, backend::Stage::Adult, backend::Place::Cage, server.AddCage(me));
        server.AddItem(me, 361);
        // The item just added is the last one, so this line has to follow AddItem directly.
        server.EditPlayer(me, [&](backend::Player& p) { p.items.back().producesAt = clock->UtcSeconds() + 1000; });
    });
    const std::string first = DataManager::User().cages.at(0)->userCageId;
    const std::string second = DataManager::User().cages.at(1)->userCageId;

    // From 0 to 4 frames between the switches let the second one meet the first at different
    // stages of its loading.
    for (int framesApart = 0; framesApart < 5; ++framesApart) {
        Scene().setCage(nullptr, second);
        Window().StepFrames(framesApart);
        Scene().setCage(nullptr, first);
        WaitForCage();
        Settle();
        EXPECT_EQ(Cage().userCageId, first);
        EXPECT_THAT(DataManager::GetInstanse().birdObjects, SizeIs(2));
        // A late answer for the second cage must not be written into the first one's record.
        EXPECT_EQ(DataManager::User().cages.at(1)->userCageId, second);
    }

    const ItemData& producer = *FindRecord(Cage().itemDataList, &ItemData::itemId, "361");
    const int secondsLeft = producer.claimTime;
    Wait(10);
    // After ten switches the countdown still loses one second per second. A countdown left running
    // by an earlier switch would make it fall faster.
    EXPECT_NEAR(secondsLeft - producer.claimTime, 10, 1);
}

TEST_F(AviaryScene, TheBackKeyClosesADialogAndThenAsksToQuit) {
    StartAsPlayer(5);
    Tap("Screenshot Button");
    EXPECT_TRUE(std::filesystem::exists(Constants::SCREENSHOT_PATH() + "/screenshot.png"));
    EXPECT_FALSE(CanTap("Shop Button"));

    PressBack();
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    PressBack();
    EXPECT_TRUE(Shows(StringsConstants::exitGameMessage));
    // The first Back only closed the dialog; the one that asks to quit also synced.
    EXPECT_THAT(server.Sent("sync_cage"), SizeIs(1));
    // A tap beside the alert does not close it, unlike the screenshot's dialog further down.
    Tap(Vec2(20, 400));
    EXPECT_THAT(OpenDialogs(), ElementsAre(LayoutManager::ALERT_DIALOG));

    Tap("Alert Dialog/Cancel");
    Tap("Screenshot Button");
    Wait(0.5f);
    Tap(Vec2(20, 400));
    EXPECT_THAT(OpenDialogs(), IsEmpty());

    PressBack();
    Tap("Alert Dialog/Ok");
    EXPECT_FALSE(IsRunning());
}

TEST_F(AviaryScene, AShortAbsenceSyncsAndALongOneRestarts) {
    StartAsPlayer(5);
    const Ref<GameScene> scene = GameScene::instance;
    const int coins = DataManager::User().coin;

    // Losing the focus is not an absence yet, so nothing is sent.
    Window().Send({.type = InputEvent::Type::FocusLost});
    Settle();
    EXPECT_THAT(server.Sent("sync_cage"), IsEmpty());

    MinimizeFor(5s);
    // Five seconds away keep the scene; 31 are enough to replace it.
    EXPECT_TRUE(scene);
    EXPECT_THAT(server.Sent("sync_cage"), SizeIs(1));

    for (const auto away : {31s, 120s}) {
        const Ref<GameScene> before = GameScene::instance;
        EarnCoins(7);
        MinimizeFor(away);
        WaitForAviary();
        EXPECT_FALSE(before);
        EXPECT_FALSE(InputController::gamePaused);
    }
    // Each of the two restarts had 7 unsent coins before it, and both amounts arrive once.
    EXPECT_EQ(Text("Coins"), std::to_string(coins + 14));
    EXPECT_EQ(ServerPlayer().coins, coins + 14);
    EXPECT_THAT(server.Sent("get_cage_info"), IsEmpty());
}

TEST_F(AviaryScene, ATicklesCoinsOutliveTheWindow) {
    StartAsPlayer(5);
    const int before = DataManager::User().coin;
    const Ref<GameObject> bird = DataManager::GetInstanse().birdObjects.at(0)->getGameObject();
    // Not every hold pays, so the bird is held up to 40 times until the balance moves.
    for (int tries = 0; tries < 40 && DataManager::User().coin == before; ++tries) Hold(bird, 0.5f);
    Screenshot("aviary-tickled");
    const int earned = DataManager::User().coin;
    ASSERT_GT(earned, before);
    EXPECT_EQ(ServerPlayer().coins, earned) << "a tickle reports itself at once";

    Reopen();
    EXPECT_EQ(DataManager::User().coin, earned);
    EXPECT_EQ(ServerPlayer().coins, earned);
}

TEST_F(AviaryScene, OverlappingSyncsSendEachAmountOnce) {
    StartAsPlayer(5);
    const int coins = DataManager::User().coin;

    for (const int amount : {5, 0, 3}) {
        // The syncs are called without waiting for an answer, so they overlap. The middle one has
        // no coins and does not show in the list.
        EarnCoins(amount);
        Scene().callSyncCage();
    }
    Settle();

    EXPECT_THAT(SyncedCoins(), testing::UnorderedElementsAre("5", "3"));
    EXPECT_EQ(ActionManager::instanse->Pending(MONEY_AMOUNT), 0);
    EXPECT_EQ(ServerPlayer().coins, coins + 8);
    EXPECT_EQ(DataManager::User().coin, coins + 8);
}

// A sync whose answer cannot be read may have been applied: its amounts go in no other sync, but it goes again, as it
// was, at the next start, and the server applies it once.
TEST_F(AviaryScene, AFailedSyncGoesAgainAsItWasAtTheNextStartAndInNoOtherSync) {
    StartAsPlayer(5);
    const ExpectedErrors failures;
    const int coins = ServerPlayer().coins;
    const auto failToSync = [&](int earned) {
        // The canned answer takes the place of the server's handling, so these coins are not
        // booked yet. The usual behaviour returns only after the failure has been dealt with.
        server.Answer("sync_cage", "broken");
        EarnCoins(earned);
        Scene().callSyncCage();
        Settle();
        server.Behave("sync_cage");
    };

    failToSync(5);
    // A sync between the two failures, with nothing earned, shows that the 5 is not picked up
    // again.
    Scene().callSyncCage();
    Settle();
    failToSync(3);
    EarnCoins(2);
    Scene().QuitApplication();
    EXPECT_THAT(SyncedCoins(), ElementsAre("5", "3", "2"));
    const std::vector<backend::Exchange> failed = server.Sent("sync_cage");
    // Only the 2 sent on quitting has been booked; 5 and 3 are still waiting.
    EXPECT_EQ(ServerPlayer().coins, coins + 2);

    server.ForgetExchanges();
    Reopen();
    const std::vector<backend::Exchange> again = server.Sent("sync_cage");
    EXPECT_THAT(SyncedCoins(), ElementsAre("5", "3"));
    ASSERT_GE(again.size(), 2u);
    for (const std::size_t sync : {0u, 1u}) {
        // The sync without coins lies between the failed ones, so they are at 0 and 2 in the
        // earlier list and at 0 and 1 now. Address and body must be identical for the server to
        // know a repeat.
        EXPECT_EQ(again[sync].address, failed[sync * 2].address);
        EXPECT_EQ(again[sync].body, failed[sync * 2].body);
    }
    // 2 from before the restart, then 5 and 3 from the repeats.
    EXPECT_EQ(ServerPlayer().coins, coins + 10);
    EXPECT_EQ(DataManager::User().coin, coins + 10);

    server.ForgetExchanges();
    failToSync(4);
    EarnCoins(1);
    Close();
    // The closing sync carries only the new coin, although the failed 4 is still unconfirmed.
    EXPECT_THAT(SyncedCoins(), ElementsAre("4", "1"));
}

// The sync takes the pending coins into its entry: sent while that is not on disk, where they are still pending, the
// next start would pay them again.
TEST_F(AviaryScene, ASyncWaitsForRoomOnTheDiskAndIsSentOnce) {
    StartAsPlayer(5);
    const ExpectedErrors noRoom("The outbox cannot be written");
    const int coins = ServerPlayer().coins;
    EarnCoins(40);
    Wait(0);  // written at the end of the step
    // From here on writes are refused until hasRoom is set.
    FullDisk disk;
    Scene().callSyncCage();
    Settle();
    EXPECT_THAT(SyncedCoins(), IsEmpty()) << "it left without being on disk";
    ASSERT_TRUE(IsOpen(LayoutManager::ALERT_DIALOG));
    EXPECT_EQ(Text("Alert Dialog/Description"), StringsConstants::CANNOT_SAVE_NO_ROOM);
    Screenshot("cannot-save");

    EarnCoins(5);  // meanwhile
    Tap("Alert Dialog/Ok");
    EXPECT_TRUE(IsOpen(LayoutManager::ALERT_DIALOG)) << "a Retry on a full disk closed it";
    EXPECT_THAT(SyncedCoins(), IsEmpty());

    disk.hasRoom = true;
    Tap("Alert Dialog/Ok");
    EXPECT_FALSE(IsOpen(LayoutManager::ALERT_DIALOG));
    EXPECT_THAT(SyncedCoins(), ElementsAre("40"));
    MinimizeFor(5s);
    // The 5 earned while the alert was open did not join the 40, whose entry was already made up;
    // it goes with the next sync.
    EXPECT_THAT(SyncedCoins(), ElementsAre("40", "5"));
    EXPECT_EQ(ServerPlayer().coins, coins + 45);

    server.ForgetExchanges();
    Reopen();
    EXPECT_THAT(SyncedCoins(), IsEmpty()) << "the next start sent it again";
    EXPECT_EQ(ServerPlayer().coins, coins + 45);
    EXPECT_EQ(DataManager::User().coin, coins + 45);

    // A game that ends while the disk is full leaves the file as it was, whose pending coins the next start sends once.
    EarnCoins(40);
    Wait(0);
    {
        const FullDisk full;
        Scene().callSyncCage();
        Settle();
        EXPECT_TRUE(IsOpen(LayoutManager::ALERT_DIALOG));
        // The game has to close while the disk is still full, so that its last save is refused as
        // well.
        Close();
    }
    Reopen();
    EXPECT_THAT(SyncedCoins(), ElementsAre("40"));
    // 45 from before and the 40 that were still pending in the file.
    EXPECT_EQ(ServerPlayer().coins, coins + 85);
    EXPECT_EQ(DataManager::User().coin, coins + 85);
}

// Who plays is on disk from the start on, and a full disk keeps the files as they were: once there is room, a Retry
// writes all that the game holds, so that a kill then leaves the same player's game, with what they earned, for the
// next start.
TEST_F(AviaryScene, AKillAfterAFullDiskHadRoomAgainLeavesThePlayersGame) {
    StartAsPlayer(5);
    const ExpectedErrors noRoom;
    const Id player = PlayerId();
    const int coins = ServerPlayer().coins;
    const std::filesystem::path settings = dataFolder.GetPath() / "settings.json";
    ASSERT_TRUE(std::filesystem::exists(settings)) << "who plays is only in memory";
    EXPECT_EQ(Json::parse(Files::Read(settings)).value("userId", ""), std::to_string(player));
    std::optional<std::string> settingsAtTheKill;
    {
        // Here the settings are refused too, not just the outbox.
        FullDisk disk(FullDisk::Refused::EveryFile);
        PreferenceManager& preferences = PreferenceManager::getInstance();
        preferences.SetSentGifByReceiver("31", 1'234'567);  // a gift's wait must hold
        preferences.SavePreferenceData();
        Wait(0);
        ASSERT_TRUE(IsOpen(LayoutManager::ALERT_DIALOG)) << "the settings failed unseen";
        EXPECT_EQ(Text("Alert Dialog/Description"), StringsConstants::CANNOT_SAVE_NO_ROOM);
        EarnCoins(40);
        Scene().callSyncCage();
        Settle();
        EXPECT_TRUE(IsOpen(LayoutManager::ALERT_DIALOG));
        // The coins stay unsent while the alert is open, since their entry could not be saved.
        EXPECT_THAT(SyncedCoins(), IsEmpty());

        disk.hasRoom = true;
        Tap("Alert Dialog/Ok");
        EXPECT_FALSE(IsOpen(LayoutManager::ALERT_DIALOG));
        EXPECT_THAT(SyncedCoins(), ElementsAre("40"));
        // This copy is taken before the kill, as the file stood at that moment. It is empty if the
        // Retry wrote no settings, and the checks after the restart then fail.
        if (std::filesystem::exists(settings)) settingsAtTheKill = Files::Read(settings);
        Kill();
    }
    // A killed game does not save its settings on the way down, as the host's end does here.
    std::filesystem::remove(settings);
    if (settingsAtTheKill) Files::WriteAtomically(settings, *settingsAtTheKill);
    // Drops the values still in memory, so that the next start can only know what the file holds.
    SettingsStore::Reload();
    server.ForgetExchanges();
    Launch();
    WaitForAviary();
    EXPECT_EQ(PlayerId(), player);
    EXPECT_EQ(PreferenceManager::getInstance().GetSentGifByReceiver("31"), 1'234'567);
    EXPECT_THAT(SyncedCoins(), IsEmpty()) << "the next start sent it again";
    EXPECT_EQ(ServerPlayer().coins, coins + 40);
    EXPECT_EQ(DataManager::User().coin, coins + 40);
}

// A counter holds all that an int can, as the server's balances do: the next start reads back what the game wrote, and
// sends it once.
TEST_F(AviaryScene, PendingAmountsAsLargeAsAnIntAreKeptAcrossAKill) {
    StartAsPlayer(5);
    const int coins = ServerPlayer().coins;
    EarnCoins(6'000'000);
    EarnCoins(6'000'000);
    Wait(0);  // written at the end of the step
    Kill();
    Reopen();
    // Both amounts are added up into one pending sum before the game dies, and that sum is sent.
    EXPECT_THAT(SyncedCoins(), ElementsAre("12000000"));
    EXPECT_EQ(ServerPlayer().coins, coins + 12'000'000);
    EXPECT_EQ(DataManager::User().coin, coins + 12'000'000);
}

TEST_F(AviaryScene, ANewThemeIsDownloadedAndShown) {
    StartAsPlayer(20, [&](Id me) { server.EditPlayer(me, [](backend::Player& p) { p.themes = {1, 2, 3}; }); });
    for (const auto& [id, objectName] : {std::pair("2", "background"), std::pair("3", "backGround")}) {
        const Ref<GameObject> old = DataManager::GetInstanse().background;
        Scene().SetCurentTheme(ShopDataManager::GetInstance().GetItemById(id));
        // The old background is destroyed once the new one has taken its place, so this also waits
        // for the download.
        WaitUntil([&] { return !old; });
        // The names differ in one capital, which tells the two themes' objects apart.
        EXPECT_EQ(DataManager::GetInstanse().background->name, objectName);
        EXPECT_EQ(std::to_string(ServerPlayer().cages.at(0).theme), id);
        Screenshot(std::string("aviary-theme-") + id);
    }
}

// Backgrounds are made at 1920 x 1080 pixels; a picture of another size is not stretched to the screen.
TEST_F(AviaryScene, AThemePictureIsShownAtTheScaleOfTheSizeThatFillsTheScreen) {
    StartAsPlayer(20, [&](Id me) { server.EditPlayer(me, [](backend::Player& p) { p.themes = {1, 3, 4, 28}; }); });
    struct Served {
        const char* id;
        int width, height;
    };
    const std::filesystem::path picture = dataFolder.GetPath() / "served-theme.png";
    // One picture is smaller than the usual size, one is larger and of another shape, and one
    // matches it.
    for (const auto& [id, width, height] : {Served{"3", 960, 540}, {"4", 2400, 1200}, {"28", 1920, 1080}}) {
        Image::Filled(width, height, Color::FromRgb(0x6a9f4b)).SavePng(picture);
        server.Answer(fmt::format("backgrounds/{0}/{0}.png", id), Files::Read(picture));
        const Ref<GameObject> old = DataManager::GetInstanse().background;
        Scene().SetCurentTheme(ShopDataManager::GetInstance().GetItemById(id));
        WaitUntil([&] { return !old; });

        const Rect bounds = DataManager::GetInstanse().background->GetComponent<SpriteRenderer>()->GetBounds();
        // World and screen may count y in opposite directions; a rectangle around both corners
        // comes out right either way. The 960 x 540 picture has to cover 640 x 360 pixels.
        const Rect shown = Rect::Around(std::array{OnScreen(bounds.Min()), OnScreen(bounds.Max())});
        // The screen's 720 pixels show 1080 of the picture.
        EXPECT_NEAR(shown.width, static_cast<float>(width) * 2 / 3, 0.5f) << "theme " << id;
        EXPECT_NEAR(shown.height, static_cast<float>(height) * 2 / 3, 0.5f) << "theme " << id;
        EXPECT_NEAR(Distance(shown.Center(), Vec2(640, 360)), 0, 0.5f) << "theme " << id;
        Screenshot(fmt::format("aviary-theme-picture-{}x{}", width, height));
    }
}

TEST_F(AviaryScene, TheHudFadesOutAndBackAndOpensTheClubAtLevelFour) {
    StartAsPlayer(3);
    EXPECT_FALSE(IsVisible("Club Button") || IsVisible("Chat Button"));

    ToggleFullScreenBothWays();

    Close();
    // The level is raised on the server while the game is closed, so the next start is the first
    // to learn of it.
    server.SetLevel(PlayerId(), 4);
    Start();
    EXPECT_TRUE(IsVisible("Club Button") && IsVisible("Chat Button"));
}

// The chat's tab lies on the HUD: a chat that opens during the fade brings the HUD back, or nothing would close it.
TEST_F(AviaryScene, AChatOpenedWhileTheHudFadesBringsTheHudBack) {
    StartAsPlayer(4);
    const Ref<GameObject> hud = Scene().fullScreenHidePanel;

    Tap("Full Screen Btn");
    // Tapped right after the full-screen button, while the fade is still running.
    Window().Tap(Reach("Chat Button"));
    Wait(1);
    EXPECT_FLOAT_EQ(hud->GetAlpha(), 1);
    EXPECT_TRUE(CanTap("Bird Tool"));
    EXPECT_FALSE(CanTap("Full Screen Btn")) << "the open chat covers it";

    Tap("Chat Button");
    Wait(1);
    EXPECT_TRUE(CanTap("Shop Button"));
    // The HUD has to be able to hide again, so the interrupted fade has left nothing half done.
    ToggleFullScreenBothWays();
    EXPECT_TRUE(CanTap("Chat Button"));
}

// Only the lab covers the screen while its breeding waits: a courtship's answer leaves another request's cover alone.
TEST_F(AviaryScene, ACourtshipsAnswerLeavesAnotherRequestsLoadingScreen) {
    StartAsPlayer(5);
    const LoadingCover& loading = *Scene().loadingDialog;
    // With both answers held back, the test decides which request finishes first.
    server.HoldAnswer("breeding_new");
    server.HoldAnswer("set_cage_name");

    StartCourtship();
    Tap("Skip Breeding Button");
    ASSERT_THAT(server.Sent("breeding_new"), SizeIs(1));

    Tap("Cage Name Button");
    Type("CageRenameContainer/Name", "Nest Egg");
    Tap("CageRenameContainer/Rename");
    ASSERT_TRUE(loading.isOpen);
    // The breeding is answered first, while the rename still needs the cover.
    server.Behave("breeding_new");
    Settle();
    EXPECT_TRUE(loading.isOpen) << "the cage's name is not yet answered";
    EXPECT_FALSE(CanTap("Shop Button"));

    server.Behave("set_cage_name");
    Settle();
    EXPECT_FALSE(loading.isOpen);
    EXPECT_EQ(Text("Cage Name"), "Nest Egg");
    // The third bird shows that the breeding's answer was used, though it left the cover alone.
    EXPECT_THAT(Cage().birdDataList, SizeIs(3));
}

TEST_F(AviaryScene, WhatStandsLowerIsDrawnInFront) {
    StartAsPlayer(5, [&](Id me) { server.AddItem(me, 502); });
    const auto& birds = DataManager::GetInstanse().birdObjects;
    const Ref<GameObject> older = birds.at(0)->getGameObject(), younger = birds.at(1)->getGameObject();
    const auto isYoungerInFront = [&](Vec2 position) {
        older->SetPosition(Vec2(0, 0));
        younger->SetPosition(position);
        Scene().CheckY(Scene().allBirdsCheckY, false);
        // The smaller z is nearer to the viewer.
        return younger->GetPosition().z < older->GetPosition().z;
    };
    EXPECT_TRUE(isYoungerInFront({1, -1}));
    EXPECT_FALSE(isYoungerInFront({-1, 1}));
    // At the same height the one further left is in front, and on the very same spot the older
    // bird stays in front.
    EXPECT_TRUE(isYoungerInFront({-1, 0}));
    EXPECT_FALSE(isYoungerInFront({0, 0}));

    // Items go by their lower edges: the tall sunflowers' centre is the higher one here.
    const auto& items = DataManager::GetInstanse().itemObjects;
    const Ref<GameObject> bowl = items.at(2), sunflowers = items.at(3);
    sunflowers->SetPosition(Vec2(0, 0));
    for (const float bowlY : {-0.2f, -1.5f}) {
        bowl->SetPosition(Vec2(0, bowlY));
        Scene().CheckY(Scene().allItemsCheckY, true);
        // With its centre at -0.2 the bowl is below the sunflowers' centre at 0, but its lower
        // edge is still above theirs, so they are drawn in front. At -1.5 the bowl is.
        const bool isBowlHigher = bowlY > -1;
        EXPECT_EQ(sunflowers->GetPosition().z < bowl->GetPosition().z, isBowlHigher);
    }
}

TEST_F(AviaryScene, APairThatCanEndItsRestForFreeRaisesTheBadgeOnce) {
    StartAsPlayer(5, [&](Id me) {
        server.EditPlayer(me, [&](backend::Player& player) {
            for (backend::Bird& bird : player.birds) bird.breedsAt = clock->UtcSeconds() + 600;
        });
    });
    Wait(2);
    EXPECT_FALSE(IsVisible("Breed Badge"));

    // About 98 of the 600 seconds are left now, few enough for a free end; with 598 left the badge
    // was still away.
    clock->AdvanceSeconds(500);
    WaitFor("Breed Badge", 2);
    // The badge is put out by hand. It must not return during the rest of the wait, which the next
    // 90 seconds do not quite use up; 10 more do.
    Scene().breedInfoSprite->SetActive(false);
    FastForward(90s);
    EXPECT_FALSE(IsVisible("Breed Badge") || Cage().birdDataList.at(0)->canBreed);
    FastForward(10s);
    EXPECT_TRUE(Cage().birdDataList.at(0)->canBreed);
}

TEST_F(AviaryScene, TheOfferAndTheSpecialBreedRunOut) {
    StartAsPlayer(5, [&](Id me) {
        server.EditPlayer(me, [&](backend::Player& player) {
            player.specialBreedSpecies = 1;
            player.specialBreedEndsAt = clock->UtcSeconds() + 20;
        });
    });
    // The offer's end counts in seconds left, so it runs out before the special breed's 20 do.
    SpecialOfferManager::GetInstance().currOfferData->EndDate = 10;
    Screenshot("aviary-countdowns");
    Tap("Special Offer Button");
    FastForward(12s);
    // The offer's dialog was open when the time ran out and has closed by itself. The breed has
    // about 8 seconds left at this point.
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    EXPECT_FALSE(IsVisible("Special Offer Button"));
    EXPECT_TRUE(IsVisible("Special Breed Time"));

    FastForward(10s);
    EXPECT_FALSE(IsVisible("Special Breed Time"));
    Tap("Breed Button");
    EXPECT_FALSE(IsVisible("Special Timer"));
}

TEST_F(AviaryScene, TheHudsCaptionsFitInEveryLanguage) {
    StartAsPlayer(5);
    for (const std::string language : {"Spanish", "Russian"}) {
        LocalizationManager::SetNewLanguage(language);
        // A change of language loads the aviary anew, and the translated texts are in place after
        // that.
        WaitForAviary();
        EXPECT_NE(StringsConstants::level, "Level");
        Screenshot("aviary-" + language);
    }
}

TEST_F(AviaryScene, AnAccountThatHoldsAnotherGameOffersTheChoice) {
    deployment.playGamesAccount = "robin";
    StartAsPlayer(7);
    const Id linked = PlayerId();
    Scene().SocialAuthenticate(true);
    Settle();
    EXPECT_TRUE(Shows(StringsConstants::success));
    // The link stays on the server after the sign-out, so the next player meets an account that is
    // already taken.
    Scene().GooglePlusSignOut();
    Close();

    StartAsPlayer(3);
    const Id left = PlayerId();
    const int coins = DataManager::User().coin;
    // Not synced yet when the choice is made; switching games must still send them to the player
    // who is left.
    EarnCoins(9);
    Scene().SocialAuthenticate(true);
    // Cancel keeps the present game and Ok takes the account's.
    EXPECT_EQ(Text("Alert Dialog/Cancel"), "Level 3");
    EXPECT_EQ(Text("Alert Dialog/Ok"), "Level 7");
    Tap("Alert Dialog/Ok");
    WaitForAviary();

    EXPECT_EQ(PlayerId(), linked);
    EXPECT_EQ(Text("Level"), "7");
    EXPECT_EQ(server.ReadPlayer(left).coins, coins + 9);
    // Both players began with the same balance, so an unchanged one shows that the 9 coins did not
    // move to the linked game.
    EXPECT_EQ(ServerPlayer().coins, coins);
}

}  // namespace
}  // namespace nestvale::test
