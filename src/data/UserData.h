#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ConfigData.h"
#include "data/Records.h"
#include "engine/Ref.h"
#include "util/Json.h"

namespace nestvale {

class CageData;
class Timer;
struct BreedLogData;
struct ClanData;
struct ClanLevelData;
struct ClubBoostData;
struct FriendData;
struct GiftData;

/// The signed-in player's profile, built once per start from the answer to "get_user_info". Its timers tick only while
/// they are registered with a scene. Main thread only.
class UserData : public Tracked {
    /// Behind `cages`, so that the player's own friend entry can share the list.
    const std::shared_ptr<Records<CageData>> sharedCages = std::make_shared<Records<CageData>>();

public:
    static inline const std::string NO_CLAN_ID = "0";

    UserData() = default;
    explicit UserData(const Json& answer) { set(answer); }
    UserData(const UserData&) = delete;

    /// Throws for a missing or malformed value.
    void set(const Json& answer);
    /// Forgets who the player is, before another account is restored.
    void clear();

    void InitSpecialBreed(const Json& specialBreed);
    void SetGiftsTimer();
    /// Also registers the timer with the running scene.
    void setServerTimeTimer();
    /// Fills `claimedGoalsIds`; throws for an id that is not a number.
    void GetClaimedGoasIds();
    void CalculateCanSendMail();
    void LevelUp();

    /// Renumbers the cages and makes that one current; `curCage` stays when there is no such cage.
    void setCurCageByCageId(const std::string& userCageId);
    std::shared_ptr<CageData> getCageDataByUserCageId(const std::string& userCageId) const;

    /// Orders the friends by level, highest first.
    void Sort();
    /// The position of the player's own entry; 0 when there is none.
    int getUserFriendIndex() const;
    /// The position of `currentFriend`, or -1.
    int getCurrentFriendIndex() const;
    std::shared_ptr<FriendData> getFriendById(const std::string& friendId) const;

    std::string getClanId() const;
    std::shared_ptr<ClanLevelData> GetClanLevelDataByLevel(int clanLevel) const;

    std::string id;
    std::string firstName;
    std::string lastName;
    std::string picUrl;
    /// Of a linked account, else empty.
    std::string fbId;
    std::string googlePlusId;

    int level = 0;
    std::int64_t experience = 0;
    int coin = 0;
    /// The coins that the profile came with.
    int coinSynced = 0;
    int feather = 0;
    /// The number of the newest of the player's changes that the balances shown hold, which orders the answers; none
    /// from a server that does not number them.
    std::optional<std::int64_t> newestChange;
    /// The server's own part of the balances shown, without what is on its way: the newest that an answer or the
    /// profile brought.
    struct ServerBalances {
        int coins = 0;
        int feathers = 0;
        std::int64_t experience = 0;
    };
    ServerBalances newestBalances;

    bool isFirstTime = false;
    bool hasGiftBox = false;
    bool hasHalloweenVase = false;
    bool hasHalloweenTheme = false;
    bool hasChristmasBag = false;
    bool hasEasterBasket = false;
    bool isChestEmpty = false;
    bool canSendMail = true;
    /// Constants::APP_CAN_RATE or one of its siblings.
    int appRateState = 0;

    ConfigData configData;
    int userInventoryType = 0;
    int userInventoryBirdsLimit = 0;
    int userInventoryItemsLimit = 0;

    /// The player's own; the first is the one that was current at the start.
    Records<CageData>& cages = *sharedCages;
    int curCage = 0;
    /// The cage on screen, the player's own or a friend's.
    std::shared_ptr<CageData> cageData;
    std::string currentTheme;
    std::vector<std::string> userThemeIds;
    /// Whether each of those themes is skeletal.
    std::map<std::string, bool> userThemeIdsDic;

    /// The friends and the player's own entry.
    Records<FriendData> friendsDataList;
    std::shared_ptr<FriendData> userFriendData;
    /// The friend who is being visited.
    std::shared_ptr<FriendData> currentFriend;
    /// By the user item id of the gift box that holds them.
    std::map<int, Records<GiftData>> giftsList;
    std::shared_ptr<Timer> claimTimer;

    /// Null without a club.
    std::shared_ptr<ClanData> clanData;
    /// One of ClanMemberData's role words, untranslated.
    std::string clanRole;
    Records<ClanLevelData> clanLevelDataList;
    /// The boosts of the highest club level.
    Records<ClubBoostData> ClubBoostDataList;

    /// Newest first.
    Records<BreedLogData> logDataList;
    std::string specialBreedSpecie;
    /// Seconds; it keeps falling below 0 until the scene disposes of the timer.
    std::int64_t specialBreedRemainingTime = 0;
    std::shared_ptr<Timer> specialBreedTimer;

    /// The server's clock in Unix seconds.
    std::int64_t serverTime = 0;
    std::shared_ptr<Timer> serverTimeTimer;
    /// When the server last saw the player before this start.
    int oldLastOnline = 0;

    std::vector<std::int64_t> claimedGoalsIds;
    std::vector<int> rewardedAdIds;
    /// The answer's "user_info".
    std::shared_ptr<const Json> userJs;

private:
    void ReadPlayer(const Json& info);
    void ReadCages(const Json& currentCage, const Json& info);
    void ReadThemes(const Json& info);
    void ReadClub(const Json& info);
    void ReadInventoryLimits();
    void ReadFriends(const Json& answer);
    void ReadClubLevels(const Json& answer);
    void ReadGifts(const Json& info);
    void CountGiftsDown();
};

}  // namespace nestvale
