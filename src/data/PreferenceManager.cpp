/*
 * Moves values between the game and its stored settings. Most keys here are built at run time from
 * an ad id or a friend id, and small helpers build them so that a getter and its setter agree on
 * key and default. saveUserData copies balances out of the current profile, and the toggles pass
 * the new state on to the audio.
 */
#include "data/PreferenceManager.h"

#include "data/DataManager.h"
#include "engine/AudioSource.h"
#include "util/services/Services.h"

namespace nestvale {

namespace {

const std::string PREFERENCE_INTERSTATIAL_AD_COUNT = "preference.interstatial.ad.count";
const std::string PREFERENCE_INTERSTATIAL_AD_SERVED = "preference.interstatial.ad.served";
const std::string PREFERENCE_VISITED_FRIEND = "preference.visited.friend";

// Ad 7 is counted under "preference.interstatial.ad.count.7".
Setting<int> AdCount(int adId) {
    return {PREFERENCE_INTERSTATIAL_AD_COUNT + "." + std::to_string(adId)};
}

// No dot stands before the id: friend 42 has the key "preference.visited.friend42". Adding one
// would lose the visits stored so far.
Setting<std::string> VisitTo(const std::string& friendId) {
    return {PREFERENCE_VISITED_FRIEND + friendId};
}

// The friend's id alone is the key, with no prefix.
Setting<std::int64_t> GiftTo(const std::string& friendId) {
    return {friendId, -1};
}

/// Answers whether the switch is on now.
bool Toggle(const Setting<int>& setting) {
    // Any value but 1 counts as off, so 0 becomes 1 and 1 becomes 0.
    const bool isOn = setting.Get() != 1;
    setting.Set(isOn);
    return isOn;
}

}  // namespace

void PreferenceManager::saveUserData(bool saveExp, bool saveMoney, bool saveFeather) {
    const DataManager* data = DataManager::FindInstance();
    // Leaves the stored values alone when there is no manager or no profile yet.
    if (!data || !data->userData) return;
    const UserData& user = *data->userData;
    if (saveMoney) PREFERENCE_COINS.Set(user.coin);
    if (saveFeather) PREFERENCE_FEATHER.Set(user.feather);
    if (saveExp) PREFERENCE_EXPERIENCE.Set(std::to_string(user.experience));
    SetUserId(user.id);
}

void PreferenceManager::ClearUserData() {
    PREFERENCE_COINS.Set(-1);
    PREFERENCE_FEATHER.Set(-1);
    // Experience is stored as text, so its mark for none is "-1" and not a number.
    PREFERENCE_EXPERIENCE.Set("-1");
}

void PreferenceManager::ToggleMusic(const Ref<AudioSource>& music) {
    // The source is tested before the toggle, so without one the setting is not flipped either.
    // Toggle answers whether music is now on, and muting is the opposite.
    if (music) music->SetMute(!Toggle(PREFERENCE_MUSIC));
}

void PreferenceManager::ToggleSound() {
    Services::GetAviary()->SetSoundsMuted(!Toggle(PREFERENCE_SOUND));
}

void PreferenceManager::SavePreferenceData() {
    SettingsStore::Save();
}

// Unlike ClearUserData, this is not limited to the balances: the stored user id goes too.
void PreferenceManager::DeleteAll() {
    SettingsStore::EraseAll();
}

int PreferenceManager::GetInterstatialAdCount(int adId) const {
    return AdCount(adId).Get();
}

void PreferenceManager::SetInterstatialAdCount(int adId, int count) {
    AdCount(adId).Set(count);
}

void PreferenceManager::SetInterstatialAdServed(int adId, bool value) {
    Setting<bool>{PREFERENCE_INTERSTATIAL_AD_SERVED + "." + std::to_string(adId)}.Set(value);
}

// The name is the whole key, so it must differ from the other keys in the store.
int PreferenceManager::GetAdCountByName(const std::string& adName) const {
    return Setting<int>{adName}.Get();
}

void PreferenceManager::SetAdCountByName(const std::string& adName, int count) {
    Setting<int>{adName}.Set(count);
}

std::string PreferenceManager::GetVisitedFriend(const std::string& id) const {
    return VisitTo(id).Get();
}

void PreferenceManager::SetVisitedFriend(const std::string& id, const std::string& val) {
    VisitTo(id).Set(val);
}

std::int64_t PreferenceManager::GetSentGifByReceiver(const std::string& friendId) const {
    return GiftTo(friendId).Get();
}

void PreferenceManager::SetSentGifByReceiver(const std::string& friendId, std::int64_t date) {
    GiftTo(friendId).Set(date);
}

}  // namespace nestvale
