#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdData.h"
#include "engine/Event.h"
#include "engine/Singleton.h"

namespace nestvale {

class AdIconScript;
class Timer;

/// The house ads. It draws one of the apps that the player does not have, shows its icon in the aviary, and pays the
/// reward once the app is installed. The ad service's answer also starts the rewarded videos.
class AdManager : public Singleton<AdManager> {
public:
    /// The setting that holds the id of the ad whose store page was opened, until its reward is paid.
    static constexpr const char* AD_APP_ID = "adAppPackage";
    /// Who visited the store for it: the reward is theirs, whoever starts the game next on this device.
    static constexpr const char* AD_APP_PLAYER = "adAppPlayer";

    /// Places the icon, still without a picture, in the aviary.
    AdManager();

    void InitData(bool showAds, bool showVideoAds);
    /// Takes the ad service's answer.
    void onSuccess(const Json& jsonObject);

    /// By weight; 0 when there is no ad.
    int getRandomAdId() const;
    static bool checkIfPackageInstalled(const std::string& packageName);
    static bool checkIfAdWasRewarded(int id);
    /// Watches for three minutes whether the drawn app gets installed.
    void SetRewardTimer();
    void rewardUser(const AdData& mAdData);
    void DestroyAdIcon();

    /// The ads that may be drawn, in the service's order; none until its list has come.
    std::optional<std::vector<std::shared_ptr<AdData>>> allAds;
    std::shared_ptr<AdData> adData;
    Ref<AdIconScript> adIcon;
    bool isInitialized = false;
    bool isIconDestroyed = false;
    Event<> OnComplete;

private:
    void ReadAnswer(const Json& answer);
    void init(const Json& adsJsonArray);
    /// True when the app is installed; then a reward that is still due is settled.
    bool SettleInstalled(const AdData& ad);
    std::shared_ptr<AdData> FindAd(int id) const;
    void DrawAd();
    void CheckInstall();
    void GrantReward(const AdData& ad);

    bool showAds = false;
    bool showVideoAds = false;
    std::shared_ptr<Timer> timer;
    int deltaTime = 0;  ///< the ticks of the timer so far
};

}  // namespace nestvale
