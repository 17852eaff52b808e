#pragma once

#include <string>

#include "engine/Singleton.h"
#include "server/DownloadQueue.h"
#include "server/RequestObject.h"
#include "server/TextureCache.h"

namespace nestvale {

/// The client of the ad service, and of the one game-server command that pays for an installed app. It stands apart
/// from HttpClientManager so that ads never wait behind the game: each request goes at once, once, and fails quietly.
class APIManager : public Singleton<APIManager> {
public:
    using DownloadCompleted = Callback<const std::string&>;

    static constexpr const char* GET_ADS = "get_all_ads";
    static constexpr const char* SET_AD_REWARD_RECEIVED = "set_ad_reward_recieved";

    /// The answer goes to AdManager::onSuccess.
    void getAllAds();
    void setAdRewardRecieved(int adId, const std::string& rewardType, int rewardValue, const std::string& position,
                             const Request& observer);

    /// To the ad service: unsigned, and without the player's id.
    void SendRequestAsyncForAds(const Request& request);
    /// To the game server, signed.
    void SendRequestAsync(const Request& request, const std::string& requestParams);

    /// The digest that signs a request.
    static std::string Md5(const std::string& input);

    /// Queues a picture. `downloadCompleted` gets its key in `textures`, and is not called when it does not arrive.
    void Download(const std::string& url, const std::string& path, DownloadCompleted downloadCompleted);
    void DownLoadAdIcon(const std::string& iconUrl, DownloadCompleted onComplete);
    /// One pass of the picture loop; the ad icon runs it every frame.
    void Download() { downloads.Update(); }

    TextureCache textures;

private:
    DownloadQueue downloads{textures, DownloadQueue::AfterFailure::NoFile};
};

}  // namespace nestvale
