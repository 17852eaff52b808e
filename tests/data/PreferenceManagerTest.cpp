/*
 * Checks the player's settings: their defaults, the keys they are stored under, and what remains
 * after a restart or after the user's data is cleared. A restart is imitated by saving, dropping
 * the manager and reloading the settings store, in that order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/PreferenceManager.h"
#include "support/core/DataFixture.h"

namespace nestvale {
namespace {

class PreferenceManagerTest : public test::DataFixture {
protected:
    static PreferenceManager& Settings() { return PreferenceManager::getInstance(); }
};

TEST_F(PreferenceManagerTest, AFreshInstallHasItsDefaults) {
    EXPECT_FALSE(PreferenceManager::CheckUserId());
    EXPECT_FALSE(Settings().IsJustConnected());
    EXPECT_TRUE(Settings().IsNotificationsEnabled());
    EXPECT_EQ(Settings().GetNestvaleUserId(), std::nullopt);
    EXPECT_EQ(Settings().getExperience(), "-1");
    EXPECT_EQ(Settings().GetSentGifByReceiver("42"), -1);
}

TEST_F(PreferenceManagerTest, ValuesSurviveARestartUnderTheirKeys) {
    SignIn();
    Settings().saveUserData(true, false, true);
    // Larger than a 32-bit int can hold, so a narrower type on the way would show.
    Settings().SetLastPlayTime(5'000'000'000);
    Settings().SetVisitedFriend("42", "3-14");
    Settings().SetInterstatialAdCount(7, 2);
    Settings().SavePreferenceData();
    PreferenceManager::ClearInstance();
    SettingsStore::Reload();

    // The flags chose feathers and experience but not coins, which therefore still read -1.
    EXPECT_EQ(std::tuple(Settings().getCoins(), Settings().getFeather(), Settings().getExperience()),
              std::tuple(-1, 25, "700"));
    EXPECT_EQ(Settings().GetLastPlayTime(), 5'000'000'000);
    // The friend's id is appended to the key.
    EXPECT_EQ(SettingsStore::GetString("preference.visited.friend42"), "3-14");
    EXPECT_EQ(SettingsStore::GetInt("preference.interstatial.ad.count.7"), 2);

    DataManager::GetInstanse().clearUserData();
    EXPECT_EQ(Settings().getFeather(), -1);
    // Clearing resets the balances but keeps the user's id.
    EXPECT_EQ(PreferenceManager::GetUserID(), "9");
    EXPECT_EQ(game->Count("ClearGoalCache"), 1);
}

TEST_F(PreferenceManagerTest, AToggleTurnsAnythingButOneOn) {
    Settings().SetSound(2);
    // Sound goes from 2 to 1 and then to 0: a value other than 1 counts as off.
    Settings().ToggleSound();
    Settings().ToggleSound();
    EXPECT_THAT(game->Calls(), testing::ElementsAre("SetSoundsMuted false", "SetSoundsMuted true"));
    Settings().ToggleMusic(nullptr);
    EXPECT_EQ(Settings().GetMusic(), 0);
}

}  // namespace
}  // namespace nestvale
