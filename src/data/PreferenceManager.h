#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/Setting.h"
#include "engine/Singleton.h"

namespace nestvale {

class AudioSource;

/// The game's stored settings, each behind a typed getter and setter so that no other code names a key. The values
/// outlive the instance. Main thread only.
class PreferenceManager : public Singleton<PreferenceManager> {
public:
    static PreferenceManager& getInstance() { return GetInstance(); }

    /// The player's id at the game server; empty on a fresh install.
    static std::string GetUserID() { return ID.Get(); }
    static void SetUserId(const std::string& userId) { ID.Set(userId); }
    static bool CheckUserId() { return !GetUserID().empty(); }

    /// Stores the chosen balances of the profile and, always, its user id. Nothing without a profile.
    void saveUserData(bool saveExp, bool saveMoney, bool saveFeather);
    /// Sets the stored balances to -1, which means none; the user id stays.
    void ClearUserData();
    int getCoins() const { return PREFERENCE_COINS.Get(); }
    int getFeather() const { return PREFERENCE_FEATHER.Get(); }
    std::string getExperience() const { return PREFERENCE_EXPERIENCE.Get(); }

    /// Each flips its setting and mutes or unmutes what it is about. Without a source, `ToggleMusic` does nothing.
    void ToggleMusic(const Ref<AudioSource>& music);
    void ToggleSound();

    /// Writes the settings to the disk now.
    void SavePreferenceData();
    void DeleteAll();

    int GetScore() const { return prefData.Get(); }
    void SetScore(int value) { prefData.Set(value); }
    int IsShowTooManyTypeBirdBreedDialog() const { return SHOW_TOO_MANY_BIRD_TYPES_BREED_DIALOG.Get(); }
    void SetShowTooManyTypeBirdBreedDialog(int value) { SHOW_TOO_MANY_BIRD_TYPES_BREED_DIALOG.Set(value); }

    /// The versions of the cached catalogue, goals and achievements; -1 for none.
    int GetShopItemsVersion() const { return PREFERENCE_SHOP_ITEMS_VERSION.Get(); }
    void SetShopItemsVersion(int value) { PREFERENCE_SHOP_ITEMS_VERSION.Set(value); }
    int GetGoalVersion() const { return PREFERENCE_GOAL_VERSION.Get(); }
    void SetGoalVersion(int value) { PREFERENCE_GOAL_VERSION.Set(value); }
    int GetAchievementVersion() const { return PREFERENCE_ACHIEVEMENT_VERSION.Get(); }
    void SetAchievementVersion(int value) { PREFERENCE_ACHIEVEMENT_VERSION.Set(value); }

    /// An account was just linked or restored, so the goals are to be merged once.
    bool IsJustConnected() const { return PREFERENCE_JAST_CONNECTED.Get(); }
    void SetJustConnected(bool value) { PREFERENCE_JAST_CONNECTED.Set(value); }

    /// The id at the social sign-in.
    std::string GetQuorvaneUserId() const { return PREFERENCE_USER_ID.Get(); }
    void SetQuorvaneUserId(const std::string& value) { PREFERENCE_USER_ID.Set(value); }

    bool IsTutorialPassed() const { return PREFERENCE_TUTORIAL_PASSED.Get(); }
    void SetTutorialPassed(bool value) { PREFERENCE_TUTORIAL_PASSED.Set(value); }
    bool HasName() const { return PREFERENCE_HAS_NAME.Get(); }
    void SetHasName(bool value) { PREFERENCE_HAS_NAME.Set(value); }
    bool IsGooglePlusRestoreDialogViewed() const { return PREFERENCE_SHOW_GOOGLE_PLUS_RESTORE_DIALOG.Get(); }
    void SetGooglePlusRestoreDialogViewed(bool value) { PREFERENCE_SHOW_GOOGLE_PLUS_RESTORE_DIALOG.Set(value); }

    /// Set while the player is signed in to Play Games.
    bool IsGooglePlusConnectDialogViewed() const { return PREFERENCE_SHOW_GOOGLE_PLUS_CONNECT_DIALOG.Get(); }
    void SetGooglePlusConnectDialogViewed(bool value) { PREFERENCE_SHOW_GOOGLE_PLUS_CONNECT_DIALOG.Set(value); }

    /// 1 is on; anything else is off.
    int GetMusic() const { return PREFERENCE_MUSIC.Get(); }
    void SetMusic(int value) { PREFERENCE_MUSIC.Set(value); }
    int GetSound() const { return PREFERENCE_SOUND.Get(); }
    void SetSound(int value) { PREFERENCE_SOUND.Set(value); }

    /// As Util::GetUnixTimestamp: when the game last went to the background, and when this run began.
    std::int64_t GetLastPlayTime() const { return PREFERENCE_LAST_PLAY_TIME.Get(); }
    void SetLastPlayTime(std::int64_t value) { PREFERENCE_LAST_PLAY_TIME.Set(value); }
    std::int64_t GetPlayStartTime() const { return PREFERENCE_PLAY_START_TIME.Get(); }
    void SetPlayStartTime(std::int64_t value) { PREFERENCE_PLAY_START_TIME.Set(value); }

    /// When the game went to the background, in seconds with their fraction.
    std::string GetAppPausedTime() const { return PREFERENCE_APPPAUSED_TIME.Get(); }
    void SetAppPausedTime(const std::string& value) { PREFERENCE_APPPAUSED_TIME.Set(value); }

    /// One more than the favourable spins of the breeding wheel so far.
    int getFreeBreedSpinCount() const { return PREFERENCE_FIRST_BREED_SPIN.Get(); }
    void SetFreetBreedSpeenCount(int value) { PREFERENCE_FIRST_BREED_SPIN.Set(value); }

    /// Of the newest news that the player has seen.
    std::int64_t GetPLastNewsReleaseedDate() const { return PREFERENCE_LAST_NEWS_DATE.Get(); }
    void SetLastNewsReleasedDate(std::int64_t value) { PREFERENCE_LAST_NEWS_DATE.Set(value); }

    /// Friends removed within the current limit window, and the time of the last removal.
    int GetRemovedFriendsCount() const { return PREFERENCE_REMOVED_FRIENDS.Get(); }
    void SetRemovedFriendsCount(int value) { PREFERENCE_REMOVED_FRIENDS.Set(value); }
    std::int64_t GetLastRemovedTime() const { return PREFERENCE_LAST_REMOVED_TIME.Get(); }
    void SetLastRemovedTime(std::int64_t value) { PREFERENCE_LAST_REMOVED_TIME.Set(value); }

    /// The window of rewarded videos, as JSON: {"time": ..., "count": ...}.
    std::string GetFirstVideoTimeAndCount() const { return PREFERENCE_VIDEO_JSON.Get(); }
    void SetFirstVideoTimeAndCount(const std::string& value) { PREFERENCE_VIDEO_JSON.Set(value); }

    /// A lab breeding that was paid for and not finished yet, as JSON; empty for none.
    std::string GetUnfinishedBreeding() const { return PREFERENCE_UNFINISHED_BREEDING.Get(); }
    void SetUnfinishedBreeding(const std::string& value) { PREFERENCE_UNFINISHED_BREEDING.Set(value); }

    int GetRateDialogShowedCount() const { return RATE_DIALOG_SHOWED_COUNT.Get(); }
    void SetRateDialogShowedCount(int value) { RATE_DIALOG_SHOWED_COUNT.Set(value); }

    /// In UTC seconds.
    int GetLastMailSendDate() const { return LAST_SEND_MAIL_DATE.Get(); }
    void SetLastMailSendDate(int value) { LAST_SEND_MAIL_DATE.Set(value); }

    std::string GetLocalizationLanguage() const { return LOCALIZATION_LANGUAGE.Get(); }
    void SetLocalizationLanguage(const std::string& value) { LOCALIZATION_LANGUAGE.Set(value); }

    bool IsNotificationsEnabled() const { return PREFERENCE_NOTIFICATION_ENABLED.Get() == 1; }
    void SetNotificationsEnabled(bool value) { PREFERENCE_NOTIFICATION_ENABLED.Set(value); }
    std::optional<std::string> GetNestvaleUserId() const { return PREFERENCE_NESTVALE_USER_ID.Find(); }
    void SetNestvaleUserId(const std::string& value) { PREFERENCE_NESTVALE_USER_ID.Set(value); }

    /// Always false, so that the server sends these goods with every profile.
    bool isUnlockedGoodSynched() const { return false; }
    bool isRouletteGoodsSynched() const { return false; }
    void SetUnlockedGoodSynched(bool value) { PREFERENCE_UNLOCKED_GOODS_SYNCHED.Set(value); }

    /// How often a house ad was shown, and whether its install was rewarded.
    int GetInterstatialAdCount(int adId) const;
    void SetInterstatialAdCount(int adId, int count);
    void SetInterstatialAdServed(int adId, bool value);
    /// The rewarded videos watched through a network.
    int GetAdCountByName(const std::string& adName) const;
    void SetAdCountByName(const std::string& adName, int count);

    /// The day and hour of the last helping visit, joined by "-"; empty for none.
    std::string GetVisitedFriend(const std::string& id) const;
    void SetVisitedFriend(const std::string& id, const std::string& val);
    /// When the last gift went to that friend, in UTC seconds; -1 for never.
    std::int64_t GetSentGifByReceiver(const std::string& friendId) const;
    void SetSentGifByReceiver(const std::string& friendId, std::int64_t date);

private:
    // clang-format off
    static inline const Setting<std::string> ID{"userId", ""};
    static inline const Setting<std::string> PREFERENCE_NESTVALE_USER_ID{"preference.nestvale.user.id", ""};
    static inline const Setting<int> PREFERENCE_COINS{"preference.coins", -1};
    static inline const Setting<int> PREFERENCE_FEATHER{"preference.feather", -1};
    static inline const Setting<std::string> PREFERENCE_EXPERIENCE{"preference.experience", "-1"};
    static inline const Setting<bool> PREFERENCE_UNLOCKED_GOODS_SYNCHED{"preference.unlocked.connected", false};
    static inline const Setting<int> PREFERENCE_NOTIFICATION_ENABLED{"preference.notification.enabled", 1};
    static inline const Setting<int> prefData{"data", 0};
    static inline const Setting<int> SHOW_TOO_MANY_BIRD_TYPES_BREED_DIALOG{"show.too.many.bird.types.breed.dialog", 1};
    static inline const Setting<int> PREFERENCE_SHOP_ITEMS_VERSION{"preference.shop.items.version", -1};
    static inline const Setting<int> PREFERENCE_GOAL_VERSION{"preference.goal.version", -1};
    static inline const Setting<int> PREFERENCE_ACHIEVEMENT_VERSION{"preference.achievement.version", -1};
    static inline const Setting<bool> PREFERENCE_JAST_CONNECTED{"preference.just.connected", false};
    static inline const Setting<std::string> PREFERENCE_USER_ID{"preference.user.id", "-1"};
    static inline const Setting<bool> PREFERENCE_TUTORIAL_PASSED{"preference.tutorial.passed", false};
    static inline const Setting<bool> PREFERENCE_HAS_NAME{"preference.has.name", false};
    static inline const Setting<bool> PREFERENCE_SHOW_GOOGLE_PLUS_RESTORE_DIALOG{"preference.show.google.plus.restore.dialog", false};
    static inline const Setting<bool> PREFERENCE_SHOW_GOOGLE_PLUS_CONNECT_DIALOG{"preference.show.google.plus.connect.dialog", false};
    static inline const Setting<int> PREFERENCE_MUSIC{"preference.music", 0};
    static inline const Setting<int> PREFERENCE_SOUND{"preference.sound", 0};
    static inline const Setting<std::int64_t> PREFERENCE_LAST_PLAY_TIME{"preference.last.play.time", 0};
    static inline const Setting<std::int64_t> PREFERENCE_PLAY_START_TIME{"preference.play.start.time", 0};
    static inline const Setting<std::string> PREFERENCE_APPPAUSED_TIME{"preference.appPaused.time", ""};
    static inline const Setting<int> PREFERENCE_FIRST_BREED_SPIN{"preference.first.spin", 1};
    static inline const Setting<std::int64_t> PREFERENCE_LAST_NEWS_DATE{"preference.last.news.date", 0};
    static inline const Setting<int> PREFERENCE_REMOVED_FRIENDS{"preference.removed.friend", 0};
    static inline const Setting<std::int64_t> PREFERENCE_LAST_REMOVED_TIME{"preference.removed.time", 0};
    static inline const Setting<std::string> PREFERENCE_VIDEO_JSON{"preference.video.json", ""};
    static inline const Setting<std::string> PREFERENCE_UNFINISHED_BREEDING{"preference.unfinished.breeding", ""};
    static inline const Setting<int> RATE_DIALOG_SHOWED_COUNT{"rate.dialog.showed.count", 0};
    static inline const Setting<int> LAST_SEND_MAIL_DATE{"last.send.mail.date", 0};
    static inline const Setting<std::string> LOCALIZATION_LANGUAGE{"localization.language", ""};
    // clang-format on
};

}  // namespace nestvale
