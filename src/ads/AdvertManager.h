#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/Advert.h"
#include "engine/Singleton.h"

namespace nestvale {

/// The rewarded videos: it shows one for a placement, has the caller's reward paid after a whole view, and stops
/// offering them at the cap of a period. It outlives restarts of the game. Main thread only.
class AdvertManager : public Singleton<AdvertManager> {
public:
    /// Takes the ad service's list of networks; only the first call of a run counts.
    void Init(const Json& videoAds);

    /// Whether a video is ready, for any placement.
    bool AdExists(const std::string& feature = {}) const;
    /// Nothing happens when no video is ready.
    void ShowAd(Action onReward, const std::string& feature, Action onFail = {});

    bool wasInited = false;
    /// Whether videos are on offer at all.
    bool adExists = false;

private:
    /// False when the stored period is over, so that every count starts anew.
    bool ResumePeriod();
    void AddNetwork(VideoAdData data, int count);
    Ref<Advert> FindReady() const;
    void RewardUser(Advert& ad);
    void FailUserAd() { FailAction(); }
    void AdClicked(const Advert& ad);

    std::vector<std::unique_ptr<Advert>> networks;
    /// Those that are still offered.
    std::vector<Ref<Advert>> Adverts;
    int maxVideosPerDay = 0;
    int viewCount = 0;
    std::int64_t lastViewTime = 0;  ///< when the period began, as Util::GetUnixTimestamp
    Action RewardAction;
    Action FailAction;
};

}  // namespace nestvale
