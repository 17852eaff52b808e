/*
 * Takes the house ads from the request for the list to the reward. InitData asks for the list;
 * onSuccess hands the answer to the icon's task queue, where ReadAnswer splits it between init and
 * AdvertManager. init keeps the ads that are neither installed nor rewarded and raises OnComplete,
 * which draws one into adData for the icon, the dialog and the install timer. A reward is
 * requested by CheckInstall soon after the store visit or by SettleInstalled at a later start, and
 * both go through rewardUser to GrantReward.
 */
#include "ads/AdManager.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "ads/APIManager.h"
#include "ads/AdIconScript.h"
#include "ads/AdvertManager.h"
#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "platform/Packages.h"
#include "rules/ActionManager.h"
#include "util/Global.h"
#include "util/Timer.h"
#include "util/Util.h"

namespace nestvale {
namespace {

// Seconds.
constexpr int timeIntervalToCheckIfInstalled = 5;
constexpr int cancelTimerInterval = 180;

}  // namespace

AdManager::AdManager() : adIcon(AdIconScript::Create()) {}

// DrawAd is hooked up before the request, so that the answer finds it. An empty list does not fill
// allAds, so a later call asks again.
void AdManager::InitData(bool ads, bool videoAds) {
    OnComplete.AddOnce(Bind(this, &AdManager::DrawAd));
    showAds = ads;
    showVideoAds = videoAds;
    if (!showAds) {
        isInitialized = false;
    } else if (!allAds) {
        APIManager::GetInstance().getAllAds();
    }
}

void AdManager::onSuccess(const Json& jsonObject) {
    // The answer is copied into the task, since that runs in the icon's Update, when the reference
    // may be gone. Without an icon the answer is dropped.
    if (adIcon) adIcon->RunOnMainThread(Bind(this, [this, jsonObject] { ReadAnswer(jsonObject); }));
}

void AdManager::ReadAnswer(const Json& answer) {
    // An answer that could not be read comes as null, and means no ads.
    const bool isRead = answer.is_object();
    const Json* houseAds = isRead ? Util::OptList(answer, "xpromotion") : nullptr;
    const Json* videoAds = isRead ? Util::OptList(answer, "video_ads") : nullptr;
    if (!showAds) {
        DestroyAdIcon();
    } else if (houseAds && !houseAds->empty()) {
        init(*houseAds);
    }

    if (showAds && showVideoAds) {
        AdvertManager::GetInstance().Init(videoAds ? *videoAds : Json::array());
    } else {
        AdvertManager::GetInstance().adExists = false;
    }
}

void AdManager::init(const Json& adsJsonArray) {
    try {
        adData = std::make_shared<AdData>(adsJsonArray.at(0));
        allAds.emplace();
        for (const Json& entry : adsJsonArray) {
            auto ad = std::make_shared<AdData>(entry);
            // SettleInstalled must come first: for an installed app whose ad is already rewarded,
            // it still clears the stored visit.
            if (SettleInstalled(*ad) || checkIfAdWasRewarded(ad->id)) continue;
            if (FindAd(ad->id)) throw std::runtime_error("Two ads have the id " + std::to_string(ad->id));
            allAds->push_back(std::move(ad));
        }
        isInitialized = true;
        OnComplete();
    } catch (const std::exception& failure) {
        // One bad entry or a repeated id ends the reading. allAds keeps the ads before it, but
        // OnComplete is not raised, so none is drawn.
        Log::Warning("exception in init: {}", failure.what());
    }
}

bool AdManager::SettleInstalled(const AdData& ad) {
    if (!checkIfPackageInstalled(ad.packageName)) return false;
    try {
        if (SettingsStore::GetString(AD_APP_ID) != std::to_string(ad.id)) return true;
        // Empty when an older version stored the visit, which knew of one player only.
        const std::string visitor = SettingsStore::GetString(AD_APP_PLAYER);
        // Another player's visit stays stored, so that player can still be paid.
        if (!visitor.empty() && visitor != DataManager::User().id) return true;
        if (checkIfAdWasRewarded(ad.id)) {
            SettingsStore::SetString(AD_APP_ID, "");  // the server has paid, and only its answer was lost
            SettingsStore::SetString(AD_APP_PLAYER, "");
        } else {
            // The visit is cleared in GrantReward, so a request that fails leaves it for the next
            // start.
            rewardUser(ad);
        }
    } catch (const std::exception& failure) {
        Log::Warning("exception in >>>>>>>>> : {}", failure.what());
    }
    return true;
}

std::shared_ptr<AdData> AdManager::FindAd(int id) const {
    const auto found = std::ranges::find(*allAds, id, &AdData::id);
    return found == allAds->end() ? nullptr : *found;
}

void AdManager::DrawAd() {
    const int id = getRandomAdId();
    Log::Debug("adid = {}", id);
    if (id <= 0) return;
    adData = FindAd(id);
    AdImagesDataLoader::GetInstance().getAdIconsAndImages(adData);
}

int AdManager::getRandomAdId() const {
    if (!allAds || allAds->empty()) return 0;

    std::int64_t total = 0;
    for (const auto& ad : *allAds) total += ad->probability;
    if (total < 0 || total > std::numeric_limits<int>::max()) return 0;

    // The draws 0 and 1 both aim at 1, which favours the first ad.
    const int target = std::max(1, Random::Range(0, static_cast<int>(total)));
    // With weights 2 and 5 and a target of 3, the running sum goes 2, 7 and the second ad is
    // drawn.
    std::int64_t sum = 0;
    for (const auto& ad : *allAds) {
        sum += ad->probability;
        if (sum >= target) return ad->id;
    }
    // Reached when the weights add up to 0, as the target is at least 1.
    return allAds->back()->id;
}

// A check that throws counts as not installed, which leaves the ad on offer and pays nothing.
bool AdManager::checkIfPackageInstalled(const std::string& packageName) {
    try {
        return Packages::Current().CanLaunch(packageName);
    } catch (const std::exception& failure) {
        Log::Warning("exception in launchintent: {}", failure.what());
        return false;
    }
}

bool AdManager::checkIfAdWasRewarded(int id) {
    return std::ranges::count(DataManager::User().rewardedAdIds, id) > 0;
}

void AdManager::SetRewardTimer() {
    deltaTime = 0;
    // A new store visit replaces the running timer, so two do not count in deltaTime together.
    if (timer) timer->Dispose();
    timer = std::make_shared<Timer>(timeIntervalToCheckIfInstalled, true);
    timer->completeTimerHandler += Bind(this, &AdManager::CheckInstall);
    SceneLoop::Current()->AddUpdateable(timer);
}

void AdManager::CheckInstall() {
    ++deltaTime;
    const bool isRewardDue = checkIfPackageInstalled(adData->packageName) &&
                             adData->rewardType != AdData::REWARD_TYPE_NONE && !checkIfAdWasRewarded(adData->id) &&
                             Global::currentViewMode == Global::viewModeUser;
    // At 5 seconds a tick, the 36th reaches 180 and ends the watch; a reward due on that very tick
    // is still requested. Disposing first keeps a later tick from requesting it again.
    if (isRewardDue || deltaTime * timeIntervalToCheckIfInstalled >= cancelTimerInterval) timer->Dispose();
    if (isRewardDue) rewardUser(*adData);
}

void AdManager::rewardUser(const AdData& mAdData) {
    // The callback holds its own copy of the ad, because init lets go of an installed one without
    // waiting for the server.
    APIManager::GetInstance().setAdRewardRecieved(mAdData.id, mAdData.rewardType, mAdData.rewardValue, "",
                                                  NewRequest(this, [this, mAdData] { GrantReward(mAdData); }));
}

void AdManager::GrantReward(const AdData& ad) {
    SettingsStore::SetString(AD_APP_ID, "");
    SettingsStore::SetString(AD_APP_PLAYER, "");
    PreferenceManager::getInstance().SetInterstatialAdServed(ad.id, false);
    if (ad.rewardType != AdData::REWARD_TYPE_FEATHER) return;
    ActionManager::instanse->DoAction(ActionManager::ACTION_GET_REWARDED_FEATHER, ad.rewardValue);
    Util::ShowToastMassage("You got " + std::to_string(ad.rewardValue) + " feathers as a reward");
}

void AdManager::DestroyAdIcon() {
    if (isIconDestroyed || !adIcon) return;
    // The icon is tested again inside the task, since a second call can queue another before the
    // flag is set.
    adIcon->RunOnMainThread(Bind(this, [this] {
        isIconDestroyed = true;
        if (adIcon) adIcon->GetObject().Destroy();
    }));
}

}  // namespace nestvale
