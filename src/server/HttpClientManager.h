#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "server/Outbox.h"
#include "server/RequestObject.h"

namespace nestvale {

class DownloadQueue;
class Parameters;
class RequestRunnable;

/// What the profile command tells the server about the player and the device.
struct UserInfoQuery {
    std::optional<std::string> userId;
    std::optional<std::string> quorvaneId;
    std::optional<std::string> updateQuorvaneId;
    int coins = 0;
    int feather = 0;
    std::int64_t exp = 0;
    int height = 800;
    int width = 480;
    std::string referrerId;
    std::string lang;
    bool updateUserId = false;
    int gender = -1;  ///< -1 is not sent
    int age = 0;      ///< 0 is not sent
};

/// The amounts that a cage sync reports.
struct CageSyncAmounts {
    int instantGrowFeather = 0;
    int breedSpeedUpFeather = 0;
    int eggHatchFeather = 0;
    int rouletteSpin = 0;
    int money = 0;
    std::int64_t exp = 0;
    int feather = 0;
};

/// The game's one client of the game server and the file host. A command method signs and queues its request and
/// returns at once; it takes raw texts and encodes them itself. Main thread only, except where noted.
///
///     HttpClientManager::GetInstance().GetGoals(NewRequest(this, &GoalManager::OnGoals));
///
/// A client that is dropped still sends what it has queued, but the "events" of its answers are no longer merged.
class HttpClientManager : public Singleton<HttpClientManager> {
public:
    using RequestObject = nestvale::RequestObject;
    using DownloadCompleted = Callback<const std::string&>;

    HttpClientManager();
    ~HttpClientManager();

    /// Each goes into every request that is composed while it is not empty.
    std::string UserId;
    std::string SyncUserCageId;
    std::string CageOwnerId;

    /// Composes, signs and queues a request whose command and method are set. One without an error handler gets the
    /// default one.
    /// A journaled command (Outbox::IsJournaled) is written to the outbox, with the request's `carries` and `settles`,
    /// before it is queued.
    void SendRequestAsync(const Request& request, const std::string& requestParams);
    /// Queues an entry of the journal again, as it was composed, on the current server; its answer settles it.
    void SendJournaled(const Outbox::Entry& entry, const Request& request);
    /// Runs `compose`, whose requests are journaled as usual but written and queued only once it returns, together with
    /// the pending amounts: the requests of one deal are then all on disk before any of them leaves, or none is, so
    /// that a game that ends meanwhile sends all of them again at its next start, or none.
    void SendTogether(const std::function<void()>& compose);
    /// Runs `compose`, whose requests are journaled as usual, and returns them instead of queueing them: the caller
    /// queues each with Queue once `after`, an earlier journaled request of its deal, has succeeded. Their entries wait
    /// for its entry: its refusal drops them, live or at the next start, which sends them after it otherwise. Within
    /// SendTogether they are written with the rest of the deal.
    std::vector<Request> Hold(const Request& after, const std::function<void()>& compose);
    /// Queues a request that Hold returned. A journaled request leaves only once its entry is on disk; until then it
    /// waits, and the next step end tells the player that the game cannot save.
    void Queue(const Request& request);
    /// Writes the outbox again, and sends what waited for that in order, then the settings and the goals; tells the
    /// player again when any of them still cannot be written.
    void RetrySaving();
    RequestRunnable& GetRequestRunnable() { return *requestRunnable; }

    /// Queues the file at `url` for the folder `path`; see DownloadQueue. Pictures go into DataLoader::textures.
    void Download(const std::string& url, const std::string& path, bool isImportant,
                  DownloadCompleted downloadCompleted = {}, Action onFailed = {});
    /// Announces a Download that will follow; see DownloadQueue::Expect.
    void ExpectDownload(const std::string& url, const std::string& path);
    /// One pass of the download loop; the scene runs it every frame.
    void Download();

    /// Hands a caught failure to the crash reporter, with the player's id, level and name. Any thread.
    static void SendLog(const std::exception& failure, const std::string& param = {},
                        const std::map<std::string, std::string>& customProperties = {});
    /// Blocks for five seconds at most. Any thread.
    static bool CheckForInternetConnection();

    /// Waits, in real time, until no request or file transfer is under way, those of dropped clients included, and
    /// everything that they post is in the main-thread queue. False when `limit` ran out first. Any thread.
    static bool WaitForNetwork(std::chrono::milliseconds limit = {});
    /// Whether the download loop still has entries to finish, for which it needs frames.
    bool HasDownloads() const;
    /// Drops the client and ends every network thread at once. Call it before the scene and the local server go.
    static void Shutdown();

    // Identification and account
    void GetSupportedLanguageTexts(const std::string& language, Request request);
    void CheckForNewUser(Request request);
    void CheckForGoogleConnectedAccount(const std::string& googleConnectId, Request request);
    void GetUserInfo(const UserInfoQuery& query, Request request);
    void ConnectToFb(const std::string& fbId, const std::string& fbName, const std::string& fbEmail,
                     const std::string& fbUrl, Request request);
    void UpdateGooglePlusOrFbMap(const std::string& googlePlusOrFbId, const std::string& connectParam,
                                 Request request = NewRequest());
    void ConnectGooglePlus(const std::string& googlePlusId, const std::string& displayName, int gender,
                           Request request);
    void RegisterAdvertisingId(const std::string& id, Request request = NewRequest());
    void RenameUser(const std::string& updateName, Request request);

    // Resources, catalogue and goals
    void GetResources(const std::string& size, const std::string& animQuality, Request request);
    void GetBirdResources(const std::string& birdId, const std::string& specie, Request request);
    void GetShopItems(Request request);
    void GetGoals(Request request);
    void GetAchievements(Request request);

    // Cages
    /// The cage is the one that SyncUserCageId and CageOwnerId name.
    void GetCageInfo(Request request);
    void AddCage(int cageIndex, Request request);
    void SetCageName(const std::string& userCageId, const std::string& cageName, Request request = NewRequest());
    void ChangeCagesOrder(int oldCageId, int newCageId, Request request);
    void CleanCage(const std::string& userCageId, Request request = NewRequest());
    void SetOpenChest(const std::string& userCageId, Request request = NewRequest());
    void SetTheme(const std::string& itemId, Request request);
    void SetItmesPosition(const std::string& itemsJsonStr, Request request = NewRequest());
    /// A list that is null or empty is not sent. Also resets the aviary's count of instant hatches.
    void SyncCage(const CageSyncAmounts& amounts, const Json& items, const Json& birds, const Json& expiredGifts,
                  Request request);
    /// A journaled sync of all of the player's pending amounts and nothing else, signed for that player, who need not
    /// be the one on screen; its "events" are not merged. It has no default error handler.
    void SyncPendingOf(const std::string& player, Request request);
    void Sync(const std::string& requestJsonStr, Request request);

    // Birds
    /// `age` is one of the stages of BirdData.
    void BuyBirdAsync(const std::string& userId, const std::string& birdId, const std::string& name, int gender,
                      int age, const std::string& size, const std::string& animQuality, int inventory, Request request);
    /// `isFromInventory`: 0 from a cage, 1 from the inventory, 2 from the wish list.
    void SellBird(const std::string& userBirdId, Request request, int isFromInventory = 0);
    void SetBirdName(const std::string& userBirdId, const std::string& birdName, Request request = NewRequest());
    void ChangeParrotCage(const std::string& userParrotId, const std::string& userCageId,
                          Request request = NewRequest());

    // Items and goods
    void BuyItem(const std::string& itemId, const std::string& position, bool isFree, const std::string& size,
                 Request request);
    void BuyTheme(const std::string& itemId, const std::string& itemType, const std::string& size, bool isFree,
                  Request request);
    void SellItem(const std::string& userItemId, Request request, int isFromInventory = 0);
    void ChangeItemCage(const std::string& userItemId, const std::string& userCageId, Request request = NewRequest());
    void ClaimPearl(const std::string& userItemId, Request request = NewRequest());
    void UnlockGood(const std::string& goodId, const std::string& goodType, Request request);

    // Breeding
    /// `elixirId` is -1 for none.
    void BreedBirds(const std::string& maleParrotId, const std::string& femaleParrotId, int elixirId,
                    const std::string& name, const std::string& gender, const std::string& size,
                    const std::string& animQuality, int breedType, Request request);
    void ActivateSpecialBreed(const std::string& specie, Request request = NewRequest());
    void GetCrossBreededPets(Request request);

    // Friends
    void GetRandomUsers(Request request);
    void SearchNeighborByName(const std::string& name, Request request);
    void AddNeighbor(const std::string& neighborId, Request request);
    void RemoveNeighbor(const std::string& neighborId, Request request = NewRequest());

    // Clubs. Joining and leaving take a user id but do not send it: the address names the player.
    void GetClandataAsync(Request request);
    void SearchClansByName(const std::string& name, Request request);
    /// `clanSymbolId` is the bare number, whereas the `clanSymbolName` of EditClanData begins with "flag-".
    void AddClanData(const std::string& clanName, const std::string& clanSymbolId, const std::string& clanDescription,
                     const std::string& clanTypeId, const std::string& requiredTrophies, Request request);
    void EditClanData(const std::string& clanId, const std::string& clanSymbolName, const std::string& clanDescription,
                      int clanTypeId, const std::string& requiredTrophies, Request request);
    void JoinClan(const std::string& clanId, const std::string& userId, const std::string& userName, int userLevel,
                  const std::string& getAllClanData, Request request);
    void LeaveClan(const std::string& clanId, const std::string& userId, const std::string& userName,
                   const std::string& senderRole, Request request = NewRequest());
    void SetRoleInClan(const std::string& ownerUserId, const std::string& choosenUserId,
                       const std::string& ownerUserName, const std::string& choosenUserName, const std::string& role,
                       const std::string& messageType, const std::string& clanId, const std::string& senderRole,
                       const std::string& lastTimestamp, Request request);
    void AddClanExp(const std::string& clanId, const std::string& exp, Request request = NewRequest());

    // Club chat and inbox
    /// The one text that travels encoded twice: the caller passes a `message` that it has URL-encoded already.
    void SendChatMessage(const std::string& messageType, const std::string& message, const std::string& clanId,
                         const std::string& name, const std::string& userId, const std::string& senderRole,
                         const std::string& lastTimestamp, const std::string& extra, Request request);
    void PullMessage(const std::string& timestamp, const std::string& clanId, Request request);
    void GetUserMessages(Request request);
    /// `extra` and `actions` are JSON texts.
    void SendInboxMessage(const std::string& receiverId, const std::string& senderName, const std::string& type,
                          const std::string& extra, const std::string& actions, Request request = NewRequest());
    void RemoveInboxMessage(const std::string& messageId, Request request = NewRequest());

    // Gifts
    void OpenEasterGift(const std::string& giftId, const std::string& goodId, const std::string& type,
                        const std::string& position, bool isFree, const std::string& size,
                        const std::string& animQuality, int instantClaimFeather, int inventory, Request request);
    void SellGift(const std::string& giftId, int claimEarly, Request request);
    void AddGiftForFriend(int goodId, const std::string& type, const std::string& receiverId,
                          const std::string& referencedItemId, const std::string& message, Request request);

    // Inventory and wish list. `type` is "creature" or "item"; `flagValue` 1 puts the good in, 0 takes it out.
    void SetInventoryFlag(const std::string& type, const std::string& id, int flagValue, const std::string& cageId,
                          Request request);
    void GetInventoryItems(Request request);
    void SetWishFlag(const std::string& type, const std::string& id, int flagValue, const std::string& cageId,
                     Request request);
    void GetUserWishList(Request request);

    // News, offers, rating and support
    void GetUserNews(Request request);
    void SetOfferEndDate(const std::string& userOfferId, Request request = NewRequest());
    void CheckReviewState(int state, Request request = NewRequest());
    void SendMail(const std::string& email, const std::string& title, const std::string& message, int rateStars,
                  Request request = NewRequest());
    void SaveGCMRegistrationId(const std::string& providerName, const std::string& registrationId,
                               Request request = NewRequest());

private:
    void Get(const char* command, const Request& request);
    void Get(const char* command, const Request& request, const Parameters& parameters);
    void Post(const char* command, const Request& request, const Parameters& parameters);
    void GetAsUnknownPlayer(const char* command, const Request& request, Parameters parameters);
    void JournalRequest(RequestObject& request, const std::string& player);
    void SendWritten();

    std::shared_ptr<RequestRunnable> requestRunnable;
    /// Composed within Hold, for its caller to queue.
    int holdDepth = 0;
    std::vector<Request> withheldRequests;
    /// The journal id of the request that the innermost Hold waits for.
    std::int64_t heldAfter = 0;
    /// Composed within SendTogether, and not queued yet.
    std::vector<Request> heldRequests;
    /// Journaled, and not on disk: they wait for a write, in the order in which they were composed.
    std::vector<Request> unwritten;
    int togetherDepth = 0;
    std::shared_ptr<DownloadQueue> downloads;
};

}  // namespace nestvale
