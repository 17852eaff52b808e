/*
 * Turns the server's answer into the player's profile and keeps it current. `set` runs the readers
 * in an order that matters, since later ones use the id, the level and the inventory type that
 * `ReadPlayer` stored. The player's own cages sit in one shared list, which the player's entry
 * among the friends also points to. One-second timers then count the gifts, the special breed and
 * the server's clock, and the remaining methods look records up or keep the friends sorted.
 */
#include "data/UserData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/CageData.h"
#include "data/ClanData.h"
#include "data/ClanLevelData.h"
#include "data/FriendData.h"
#include "data/GiftData.h"
#include "data/PreferenceManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "server/ChangeOrder.h"
#include "util/SceneLoop.h"
#include "util/Timer.h"
#include "util/Util.h"
#include "util/services/Services.h"

namespace nestvale {

using namespace Util;

namespace {

constexpr std::int64_t MAIL_INTERVAL_SECONDS = 24 * 60 * 60;

/// The list under the key; an empty one when there is none.
const Json& ListOrEmpty(const Json& json, std::string_view key) {
    // Static, because the caller gets a reference that must outlive this call.
    static const Json EMPTY = Json::array();
    const Json* list = OptList(json, key);
    return list ? *list : EMPTY;
}

}  // namespace

// Expects a fresh object: themes, friends, club levels and gifts are added to what is already
// there, and a theme that is already known makes `ReadThemes` throw.
void UserData::set(const Json& answer) {
    const Json& info = GetObject(answer, "user_info");
    userJs = std::make_shared<const Json>(info);
    ReadPlayer(info);
    ReadCages(GetObject(answer, "current_cage"), info);
    ReadThemes(info);
    const Json* config = OptObject(answer, "config");
    configData = config ? ConfigData(*config) : ConfigData(Json::object());
    ReadClub(info);
    // Needs both the configuration and `userInventoryType`, so it can't move above either.
    ReadInventoryLimits();
    serverTime = OptLong(info, "server_time", 0);
    ReadFriends(answer);
    ReadClubLevels(answer);
    if (const Json* offers = OptValue(info, "user_offers")) Services::GetRules()->InitSpecialOffers(*offers);
    if (const Json* specialBreed = OptObject(info, "special_breed")) InitSpecialBreed(*specialBreed);
    rewardedAdIds = AsInts(ListOrEmpty(info, "rewarded_ads"));
    ReadGifts(info);
    SetGiftsTimer();
}

void UserData::ReadPlayer(const Json& info) {
    id = GetString(info, "uid");
    firstName = GetString(info, "first_name");
    lastName = GetString(info, "last_name");
    picUrl = GetString(info, "pic_square");
    hasGiftBox = GetInt(info, "has_gift_box") != 0;
    hasHalloweenVase = OptInt(info, "has_halloween_vase", 0) != 0;
    hasHalloweenTheme = OptInt(info, "has_halloween_theme", 0) != 0;
    fbId = OptString(info, "fb_id", "");
    googlePlusId = OptString(info, "google_plus_id", "");
    level = GetInt(info, "level");
    experience = GetClampedLong(info, "experience");
    coin = coinSynced = GetClampedInt(info, "money");
    feather = GetClampedInt(info, "feather");
    newestChange = ReadProfileChange(info);
    newestBalances = {.coins = coin, .feathers = feather, .experience = experience};
    isFirstTime = GetInt(info, "first_time") != 0;
    isChestEmpty = GetInt(info, "open_chest") == 0;
    hasEasterBasket = GetInt(info, "has_easter_basket") != 0;
    hasChristmasBag = OptInt(info, "has_chrismtas_bag", 0) != 0;
    // Type 1 is assumed when the key is absent; the configuration must list the type, or
    // `ReadInventoryLimits` throws.
    userInventoryType = OptInt(info, "inventory", 1);
    oldLastOnline = OptInt(info, "old_last_online", 0);
    appRateState = OptInt(info, "app_review_state", Constants::APP_CAN_RATE);
}

void UserData::ReadCages(const Json& currentCage, const Json& info) {
    currentTheme = GetString(currentCage, "current_theme");
    cageData = std::make_shared<CageData>(currentCage, 0);
    // Assigns into the list that `sharedCages` owns; the player's friend entry therefore sees
    // these cages and later changes to them.
    cages = {cageData};

    // The server lists the current cage first.
    const Json& listed = GetList(info, "user_cages");
    for (std::size_t position = 1; position < listed.size(); ++position) {
        const Json& cage = listed.at(position);
        // Keeps the current cage from appearing twice if it is listed again. The position passed
        // on below is the one in the server's list: with A, A, B, cage B gets 2 although it stands
        // at 1 in `cages`, until `setCurCageByCageId` renumbers them.
        if (GetString(cage, "user_cage_id") == cageData->userCageId) continue;
        cages.push_back(std::make_shared<CageData>(cage, static_cast<int>(position)));
    }
}

void UserData::ReadThemes(const Json& info) {
    for (const Json& theme : ListOrEmpty(info, "user_themes")) {
        const std::string themeId = OptString(theme, "theme_id", "1");
        userThemeIds.push_back(themeId);
        if (!userThemeIdsDic.emplace(themeId, OptFlag(theme, "spine", true)).second) {
            throw std::invalid_argument("the profile lists the theme " + themeId + " twice");
        }
    }
}

void UserData::ReadClub(const Json& info) {
    const Json* club = OptObject(info, "clan");
    if (!club) return;
    clanData = std::make_shared<ClanData>(*club);
    for (const auto& member : clanData->clanMembersData) {
        // The role stays empty when the player is not among the members.
        if (member->userId == id) clanRole = member->role;
    }
}

void UserData::ReadInventoryLimits() {
    const auto type = configData.inventoryList.find(userInventoryType);
    if (type == configData.inventoryList.end()) {
        throw std::invalid_argument(fmt::format("the configuration has no inventory type {}", userInventoryType));
    }
    userInventoryBirdsLimit = type->second.maxBirds;
    userInventoryItemsLimit = type->second.maxItems;
}

void UserData::ReadFriends(const Json& answer) {
    userFriendData = std::make_shared<FriendData>();
    userFriendData->Id = id;
    userFriendData->Level = level;
    userFriendData->FirstName = firstName;
    userFriendData->LastName = lastName;
    userFriendData->Experience = experience;
    userFriendData->ThumbUrl = picUrl;
    userFriendData->Cages = sharedCages;

    for (const Json& entry : ListOrEmpty(answer, "friends")) {
        friendsDataList.push_back(std::make_shared<FriendData>(AsObject(entry)));
    }
    // The list holds the same object as `userFriendData`, not a copy, so a change through either
    // shows in both.
    friendsDataList.push_back(userFriendData);
    Sort();
}

void UserData::ReadClubLevels(const Json& answer) {
    for (const Json& entry : ListOrEmpty(answer, "clan_levels")) {
        clanLevelDataList.push_back(std::make_shared<ClanLevelData>(AsObject(entry)));
        // Replaced on each pass, so the boosts of the last level listed remain. They belong to the
        // highest level as long as the server lists the levels in ascending order.
        ClubBoostDataList = clanLevelDataList.back()->ClanBoostsList;
    }
}

void UserData::ReadGifts(const Json& info) {
    try {
        for (const auto& [box, entries] : GetObject(info, "user_gifts").items()) {
            Records<GiftData> gifts;
            for (const Json& entry : AsList(entries)) gifts.push_back(std::make_shared<GiftData>(AsObject(entry)));
            // A box is stored only once all its gifts are read, so a malformed gift drops its
            // whole box. Two keys that parse to the same number end the reading, and the first
            // one's gifts stay.
            if (!giftsList.emplace(ParseInt(box), std::move(gifts)).second) return;
        }
    } catch (const std::invalid_argument&) {
        // No error: a player without gifts has no such key, or an empty list under it. The boxes read so far stay.
    }
}

void UserData::clear() {
    id = firstName = lastName = picUrl = fbId = "";
    // The value -1 sets a forgotten profile apart from a player who owns nothing.
    experience = level = feather = coin = coinSynced = -1;
    isFirstTime = false;
    isChestEmpty = true;
    cages.clear();
}

void UserData::InitSpecialBreed(const Json& specialBreed) {
    specialBreedSpecie = GetString(specialBreed, "specie");
    specialBreedRemainingTime = GetLong(specialBreed, "remaining_time");
    // The old timer has to go before it is replaced; two running at once would take off 2 seconds
    // per second.
    if (specialBreedTimer) specialBreedTimer->Dispose();
    specialBreedTimer = Timer::EverySecond(Bind(this, [this] { --specialBreedRemainingTime; }));
}

void UserData::SetGiftsTimer() {
    if (claimTimer) claimTimer->Dispose();
    claimTimer = Timer::EverySecond(Bind(this, &UserData::CountGiftsDown));
}

void UserData::CountGiftsDown() {
    for (const auto& [box, gifts] : giftsList) {
        for (const auto& gift : gifts) {
            // Stops at 0, unlike the special breed's count.
            if (gift->ClaimTime > 0) --gift->ClaimTime;
        }
    }
}

// Counts on from the `server_time` of the profile. Call it while a scene is running, as the timer
// is added to that scene's loop.
void UserData::setServerTimeTimer() {
    if (serverTimeTimer) serverTimeTimer->Dispose();
    serverTimeTimer = Timer::EverySecond(Bind(this, [this] { ++serverTime; }));
    SceneLoop::Current()->AddUpdateable(serverTimeTimer);
}

void UserData::GetClaimedGoasIds() {
    const std::string ids = userJs ? OptString(*userJs, "completed_goals", "") : "";
    // Returns before the list is cleared, so earlier ids stay when the profile names none.
    // Otherwise "4,9" replaces the whole list with 4 and 9, and ids added since the start are
    // lost.
    if (ids.empty()) return;
    claimedGoalsIds.clear();
    for (const std::string& goalId : Split(ids, ",")) claimedGoalsIds.push_back(ParseInt(goalId));
}

void UserData::CalculateCanSendMail() {
    const int lastMail = PreferenceManager::getInstance().GetLastMailSendDate();
    // Exactly 24 hours are not enough: after a mail at second 1000, the next can go at 87401, not
    // at 87400.
    canSendMail = Clock::Current()->UtcSeconds() - lastMail > MAIL_INTERVAL_SECONDS;
}

void UserData::LevelUp() {
    ++level;
    if (userFriendData) userFriendData->Level = level;
    // Usually this is the same object as `userFriendData`; setting the level instead of raising it
    // makes the second assignment harmless.
    if (const auto entry = getFriendById(id)) entry->Level = level;
    Sort();
}

// The loop runs on after a match, because every cage needs its new index. For the ids 8, 5, 9 and
// the argument 5, the cages get 0, 1, 2 and `curCage` becomes 1.
void UserData::setCurCageByCageId(const std::string& userCageId) {
    int position = 0;
    for (const auto& cage : cages) {
        cage->index = position++;
        if (cage->userCageId == userCageId) curCage = cage->index;
    }
}

std::shared_ptr<CageData> UserData::getCageDataByUserCageId(const std::string& userCageId) const {
    return FindRecord(cages, &CageData::userCageId, userCageId);
}

void UserData::Sort() {
    // An exchange sort: unlike std::sort, it orders equal levels alike on every platform.
    for (auto first = friendsDataList.begin(); first != friendsDataList.end(); ++first) {
        for (auto later = first + 1; later != friendsDataList.end(); ++later) {
            // Equal levels are not swapped with each other, but they can still change order: A at
            // 2, B at 2 and C at 5 become C, B, A, because C trades places with A. Positions taken
            // before a sort no longer hold after it.
            if ((*first)->Level < (*later)->Level) std::iter_swap(first, later);
        }
    }
}

int UserData::getUserFriendIndex() const {
    const auto found = std::ranges::find(friendsDataList, id, &FriendData::Id);
    // A 0 can also mean that the player leads the list, so it does not show whether the entry
    // exists.
    return found == friendsDataList.end() ? 0 : static_cast<int>(found - friendsDataList.begin());
}

int UserData::getCurrentFriendIndex() const {
    const auto found = std::find(friendsDataList.rbegin(), friendsDataList.rend(), currentFriend);
    // Searches from the back and compares pointers, not ids. In a list of four, a match at
    // position 2 lies 3 steps before `rend()`, and 3 - 1 gives 2; without a match the distance is
    // 0 and the result -1.
    return static_cast<int>(friendsDataList.rend() - found) - 1;
}

std::shared_ptr<FriendData> UserData::getFriendById(const std::string& friendId) const {
    return FindRecord(friendsDataList, &FriendData::Id, friendId);
}

std::string UserData::getClanId() const {
    return clanData ? clanData->clanId : NO_CLAN_ID;
}

// Null when the server listed no such level.
std::shared_ptr<ClanLevelData> UserData::GetClanLevelDataByLevel(int clanLevel) const {
    return FindRecord(clanLevelDataList, &ClanLevelData::Level, clanLevel);
}

}  // namespace nestvale
