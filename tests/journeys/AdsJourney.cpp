/*
 * Plays the whole game against a test server to check advertising: house ads that pay for an
 * install, and rewarded videos that pay for being watched to the end. HouseAds replaces the
 * phone's package list and its URL opener, so that a visit to the store counts as an install.
 * Rewards are checked both in the game's own data and on the server, and often again after a
 * restart, because paying once has to hold across all three. The last two journeys read the log
 * and the crash journal instead.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "ads/AdManager.h"
#include "ads/AdvertManager.h"
#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "engine/Device.h"
#include "engine/SettingsStore.h"
#include "platform/Journal.h"
#include "platform/Packages.h"
#include "platform/RewardedVideo.h"
#include "platform/VideoPlayer.h"
#include "shell/GameScene.h"
#include "shell/input/InputController.h"
#include "support/ExpectedErrors.h"
#include "support/game/Journey.h"

namespace nestvale::test {
namespace {

constexpr const char* REWARD = "set_ad_reward_recieved";

// A journal holds one JSON value per line. One that was never written reads as an empty list,
// while a malformed line throws.
std::vector<Json> ReadJournal(std::string_view name) {
    std::vector<Json> entries;
    std::ifstream file(Journal::GetPath(name));
    for (std::string line; std::getline(file, line);) entries.push_back(Json::parse(line));
    return entries;
}

/// A phone on which visiting a store page installs Puddle Hop, which is always the ad that is drawn first.
struct HouseAds : Journey {
    struct Phone : Packages {
        bool hasPuddleHop = false;
        bool CanLaunch(const std::string& name) override { return hasPuddleHop && name == "example.puddlehop"; }
    };
    const std::shared_ptr<Phone> phone = std::make_shared<Phone>();

    HouseAds() {
        Packages::Use(phone);
        // The assignment is also the opener's answer: the store's link sets the flag and returns
        // true, and another address clears it and returns false. The lambda holds its own share of
        // the phone.
        Device::SetUrlOpener(
            [phone = phone](const std::string& url) { return phone->hasPuddleHop = url.ends_with("puddle-hop"); });
    }

    // Both replacements are static and have to be undone for the tests that follow.
    ~HouseAds() override {
        Packages::Use(nullptr);
        Device::SetUrlOpener({});
    }

    void VisitTheStore() {
        Tap("Ad Icon");
        Tap("Ad Link");
        WaitFor("Shop Button");
        // The icon is gone as soon as the store has been visited, before a reward is confirmed.
        EXPECT_FALSE(IsVisible("Ad Icon"));
    }
};

TEST_F(HouseAds, ClosingTheDialogAtAnyMomentGivesTheGameBack) {
    StartAsPlayer();
    WaitFor("Ad Icon");
    Screenshot("ad-icon");
    // With the picture held back, Back arrives while the dialog is still waiting for it. The
    // picture's later arrival must not open the dialog or leave the game covered.
    server.HoldAnswer("puddle_hop_picture.png");
    Tap("Ad Icon");
    PressBack();
    server.Behave("puddle_hop_picture.png");
    Wait(1);
    EXPECT_TRUE(CanTap("Shop Button"));
    EXPECT_THAT(OpenDialogs(), testing::IsEmpty());

    Tap("Ad Icon");
    EXPECT_FALSE(IsVisible("Shop Button"));
    Screenshot("ad-dialog");
    Tap("Close Ad");
    Tap("Ad Icon");
    PressBack();
    Wait(0.1f);
    EXPECT_TRUE(CanTap("Shop Button"));
    EXPECT_FALSE(phone->hasPuddleHop);
}

TEST_F(HouseAds, TheDialogOpensByItselfOnceAndLeavesWhatItCoveredOpen) {
    StartAsPlayer();
    // With these counts the next start opens the ad by itself. It comes within 6 seconds, so a
    // wait of 7 after the second restart is enough to show that it does not come again.
    PreferenceManager::getInstance().SetInterstatialAdCount(1, 0);
    Reopen();
    Tap("Shop Button");
    WaitFor("Ad Picture", 6);
    PressBack();
    Wait(0.1f);
    // Back takes away the ad alone; the shop under it stays open.
    EXPECT_THAT(OpenDialogs(), testing::ElementsAre(LayoutManager::SHOP_DIALOG));
    EXPECT_TRUE(IsVisible(LayoutManager::SHOP_DIALOG));
    Reopen();
    Wait(7);
    EXPECT_FALSE(IsVisible("Ad Picture"));
}

TEST_F(HouseAds, AnInstallIsPaidOnceWhetherTheGameRunsOnOrRestarts) {
    StartAsPlayer();
    const auto before = ServerPlayer().feathers;
    VisitTheStore();
    WaitUntil([&] { return Shows("You got 5 feathers as a reward"); });
    EXPECT_EQ(DataManager::User().feather, before + 5);

    FastForward(1min);
    Reopen();
    WaitFor("Ad Icon");
    // The installed game is passed over, so the next ad in the list is drawn.
    EXPECT_EQ(AdManager::GetInstance().adData->id, 2);
    EXPECT_EQ(server.Sent(REWARD).size(), 1u);
    EXPECT_EQ(ServerPlayer().feathers, before + 5);
}

TEST_F(HouseAds, ARewardThatIsDueAtAStartIsPaidOnceAlthoughItsAnswerIsLost) {
    StartAsPlayer();
    const auto before = ServerPlayer().feathers;
    VisitTheStore();
    // The server pays as usual, but the game gets a 0 that does not tell it so.
    server.EditAnswer(REWARD, [](Json& answer) { answer = 0; });
    Reopen();
    WaitFor("Ad Icon");
    // The stored id marks a reward as unconfirmed. It outlives the first restart and is cleared in
    // the second, with still one request on the server's record.
    EXPECT_EQ(SettingsStore::GetString(AdManager::AD_APP_ID), "1");

    Reopen();
    WaitFor("Ad Icon");
    EXPECT_EQ(SettingsStore::GetString(AdManager::AD_APP_ID), "");
    EXPECT_EQ(server.Sent(REWARD).size(), 1u);
    EXPECT_EQ(DataManager::User().feather, before + 5);
}

TEST_F(HouseAds, ARewardThatIsDueWaitsForThePlayerWhoVisitedTheStore) {
    StartAsPlayer();
    const backend::Id ann = PlayerId();
    const auto annBefore = ServerPlayer().feathers;
    Device::SetUrlOpener([](const std::string&) { return true; });  // the game is installed only later
    VisitTheStore();
    Close();
    const backend::Id bob = server.CreateReadyPlayer();
    const auto bobBefore = server.ReadPlayer(bob).feathers;
    // The install becomes visible only while Bob is the remembered player. The due reward must
    // neither go to him nor be dropped, as Ann's next start shows.
    phone->hasPuddleHop = true;

    RememberPlayer(bob);
    Start();
    WaitForAviary();
    Wait(2);
    EXPECT_EQ(server.ReadPlayer(bob).feathers, bobBefore) << "Bob was paid for Ann's visit";
    EXPECT_THAT(server.Sent(REWARD), testing::IsEmpty());
    Close();

    RememberPlayer(ann);
    Start();
    WaitForAviary();
    WaitUntil([&] { return Shows("You got 5 feathers as a reward"); });
    EXPECT_EQ(server.ReadPlayer(ann).feathers, annBefore + 5);
    EXPECT_EQ(server.Sent(REWARD).size(), 1u);
}

TEST_F(HouseAds, ABadListOrAHostilePictureShowsNoAdButLeavesTheVideos) {
    // One bad entry is enough to hide the house ads altogether: the first two faults touch only
    // the second ad, yet the first is not shown either. The second fault gives two ads the same
    // id.
    const std::function<void(Json&)> faults[] = {
        [](Json& ads) { ads[1].erase("title"); },
        [](Json& ads) { ads[1]["ad_id"] = 1; },
        [](Json& ads) { ads[0]["icon_url"] = "file:///etc/hostname"; },
        [](Json& ads) { ads[0]["icon_url"] = ads[0]["icon_url"].get<std::string>() + "/.."; },
    };
    StartAsPlayer();
    for (const auto& fault : faults) {
        server.EditAnswer("get_all_ads", [&](Json& answer) { fault(answer.at("xpromotion")); });
        Reopen();
        // The video button comes from the same answer, so seeing it proves that the list has
        // arrived and the absence of the icon means something.
        WaitFor("Free Feather Button");
        Wait(1);
        EXPECT_FALSE(IsVisible("Ad Icon"));
    }
    server.Behave("get_all_ads");
}

struct Videos : Journey {
    void Watch() {
        Tap("Free Feather Button");
        // Half a second more than the video lasts, so that it ends by itself and pays.
        Wait(VideoPlayer::SECONDS + 0.5f);
    }
};

TEST_F(Videos, AFinishedOnePaysAndIsRecordedAndOneClosedEarlyDoesNot) {
    StartAsPlayer();
    const int before = DataManager::User().feather;
    Tap("Free Feather Button");
    Wait(2);
    Screenshot("rewarded-video");
    Tap("Video Picture");
    PressBack();
    Wait(0.1f);
    EXPECT_EQ(DataManager::User().feather, before);
    EXPECT_THAT(OpenDialogs(), testing::IsEmpty());
    // After a video that was closed early, a short absence has to sync again; during a video it
    // does not.
    server.ForgetExchanges();
    MinimizeFor(5s);
    EXPECT_EQ(server.Sent("sync_cage").size(), 1u);

    Watch();
    Close();
    // The game is closed first, so this is what the server kept and not only what the screen
    // showed.
    EXPECT_EQ(ServerPlayer().feathers, before + 1);
    const std::vector<Json> events = ReadJournal("app-analytics");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].at("parameters").at("feature"), "FreeFeather");
    EXPECT_EQ(events[1].at("parameters").at("category"), "video_ad_complete");
    EXPECT_EQ(ReadJournal("host-analytics").size(), 1u);
}

TEST_F(Videos, TheCapHoldsAcrossRelaunchesUntilItsPeriodIsOver) {
    server.EditAnswer("get_all_ads", [](Json& answer) { answer.at("video_ads").push_back({{"name", "admobAdvert"}}); });
    StartAsPlayer();
    const int before = DataManager::User().feather;
    const int cap = DataManager::Config().videoAdsLimit;
    Watch();
    Reopen(1h);
    // One video was watched before the restart, so the loop starts at 1 and brings the total to
    // the cap.
    for (int view = 1; view < cap; ++view) Watch();
    EXPECT_EQ(DataManager::User().feather, before + cap);
    Tap("Free Feather Button");
    EXPECT_TRUE(Shows("There are no available videos"));

    // This is 23 hours after the first video, and the button is still away. Two hours more make 25
    // since the first and 24 since the last, and the videos are back.
    Reopen(22h);
    Wait(1);
    EXPECT_FALSE(IsVisible("Free Feather Button"));
    Reopen(2h);
    Watch();
    EXPECT_EQ(DataManager::User().feather, before + cap + 1);
}

TEST_F(Videos, ALongAbsenceDuringOneReloadsTheCageInsteadOfRestarting) {
    StartAsPlayer();
    // A Ref turns false once its object is destroyed, which tells a reload within the scene from a
    // restart.
    const Ref<GameScene> scene = GameScene::instance;
    const int before = DataManager::User().feather;
    Tap("Free Feather Button");
    MinimizeFor(89s);
    EXPECT_THAT(server.Sent("sync_cage"), testing::IsEmpty());
    // At 90 seconds the cage is fetched again in the same scene, where 89 did nothing. The video
    // then runs to its end and still pays, and the birds are not doubled.
    MinimizeFor(90s);
    Wait(VideoPlayer::SECONDS + 0.5f);

    EXPECT_TRUE(scene);
    EXPECT_EQ(server.Sent("get_cage_info").size(), 1u);
    EXPECT_FALSE(InputController::gamePaused);
    EXPECT_EQ(DataManager::GetInstanse().birdObjects.size(), 2u);
    EXPECT_EQ(DataManager::User().feather, before + 1);
    EXPECT_TRUE(CanTap("Shop Button"));
}

TEST_F(Videos, EachOfThreeFailedLoadsInARowIsReloadedAfterItsOwnWait) {
    StartAsPlayer();
    Wait(1);
    // Shared, because the handler belongs to the AdvertManager and may outlive this test's body.
    const auto loads = std::make_shared<int>(0);
    RewardedVideo::Current().onLoaded += Bind(&AdvertManager::GetInstance(), [loads] { ++*loads; });
    for (int failure = 0; failure < 3; ++failure) RewardedVideo::Current().onLoadFailed();
    // After 2, 4 and 8 seconds; a video that loads in between does not cancel the later reloads.
    const std::pair<float, int> loadsAfter[] = {{1.5f, 0}, {1, 1}, {2, 2}, {3, 2}, {1, 3}, {30, 3}};
    // The waits add up to 1.5, 2.5, 4.5, 7.5, 8.5 and 38.5 seconds, so each reload at 2, 4 and 8
    // falls between two checks. The last wait shows that no fourth follows.
    for (const auto& [seconds, expected] : loadsAfter) {
        Wait(seconds);
        EXPECT_EQ(*loads, expected) << "after another " << seconds << " s";
    }
}

TEST_F(Journey, AnEggIsAnnouncedOnceAndNotWithTheSettingOff) {
    const auto announcements = [] {
        return std::ranges::count(LoggedLines(),
                                  "Notification: A baby Budgie just hatched! Check cage #1 to take care of it.");
    };
    StartAsPlayer(1, [&](backend::Id me) { server.AddBird(me, 11, backend::Gender::Male, backend::Stage::Egg); });
    MinimizeFor(1h);
    WaitForAviary();
    // An hour away is long enough to restart the game, so the count is taken once the aviary is
    // back.
    EXPECT_EQ(announcements(), 1);

    PreferenceManager::getInstance().SetNotificationsEnabled(false);
    server.AddBird(PlayerId(), 11, backend::Gender::Male, backend::Stage::Egg);
    Reopen();
    MinimizeFor(1h);
    WaitForAviary();
    // The log is counted from its beginning, so an unchanged 1 means that the second egg was not
    // announced.
    EXPECT_EQ(announcements(), 1);
}

TEST_F(Journey, AMalformedAnswerLeavesOneCrashReportThatNamesThePlayer) {
    StartAsPlayer(7);
    const ExpectedErrors errors;
    server.Answer("sync_cage", "<html>");
    // With no dialog open, Back asks to quit and also syncs the cage, which fetches the broken
    // answer.
    PressBack();
    WaitUntil([&] { return Shows("Something went wrong"); });

    const std::vector<Json> reports = ReadJournal("crashes");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].at("user_id"), std::to_string(PlayerId()));
    EXPECT_EQ(reports[0].at("user_name"), ServerPlayer().name);
    EXPECT_EQ(reports[0].at("tabs").at("user").at("level"), "7");
    server.Behave("sync_cage");
}

}  // namespace
}  // namespace nestvale::test
