/*
 * Offers rewarded videos under two caps, one for the whole period and one per network. Init
 * restores the period's counts, builds the networks and starts them. ShowAd keeps the caller's
 * actions and plays the first ready video, whose events come back to RewardUser or FailUserAd. All
 * networks share the one pair of actions, so a new ShowAd replaces the previous pair.
 */
#include "ads/AdvertManager.h"

#include <nlohmann/json.hpp>

#include "ads/AnalyticsEventsSender.h"
#include "ads/ApplovinAdvert.h"
#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "engine/JsonText.h"
#include "shell/GameScene.h"
#include "util/Util.h"

namespace nestvale {

void AdvertManager::Init(const Json& videoAds) {
    if (std::exchange(wasInited, true) || videoAds.empty()) return;

    maxVideosPerDay = DataManager::Config().videoAdsLimit;
    const bool keepsCounts = ResumePeriod();
    if (viewCount >= maxVideosPerDay) return;

    for (const Json& entry : videoAds) {
        VideoAdData data(entry);
        if (data.adName != "admobAdvert" && data.adName != "applovin") continue;
        const int count = keepsCounts ? PreferenceManager::getInstance().GetAdCountByName(data.adName) : 0;
        AddNetwork(std::move(data), count);
    }

    adExists = !Adverts.empty();
    // Started after AddNetwork has bound the events of them all, so an event raised during Init is
    // heard.
    for (const Ref<Advert>& advert : Adverts) advert->Init();
    if (adExists && GameScene::instance) GameScene::instance->ShowGetFreeSeastarBtn();
}

bool AdvertManager::ResumePeriod() {
    const Json record = JsonText::TryParse<Json>(PreferenceManager::getInstance().GetFirstVideoTimeAndCount());
    if (!record.is_object() || record.empty()) return true;

    const std::int64_t resetTimeSec = std::int64_t{DataManager::Config().videoAdsLimitDelayMin} * 60;
    lastViewTime = std::max<std::int64_t>(0, Util::GetLong(record, "time"));
    // The timestamps count milliseconds. With a delay of 60 minutes, a period begun 3,599,999 ms
    // ago gives 3599 and goes on; at 3,600,000 ms it is over.
    const bool goesOn = (Util::GetUnixTimestamp() - lastViewTime) / 1000 < resetTimeSec;
    viewCount = goesOn ? Util::GetInt(record, "count") : 0;
    return goesOn;
}

void AdvertManager::AddNetwork(VideoAdData data, int count) {
    Advert& advert = *networks.emplace_back(std::make_unique<ApplovinAdvert>(std::move(data), count));
    advert.onAdCompleteEvent += Bind(this, &AdvertManager::RewardUser);
    advert.onFailAdEvent += Bind(this, &AdvertManager::FailUserAd);
    advert.onAdClickEvent += Bind(this, &AdvertManager::AdClicked);
    Adverts.emplace_back(advert);
}

Ref<Advert> AdvertManager::FindReady() const {
    const auto ready = std::ranges::find_if(Adverts, [](const Ref<Advert>& advert) { return advert->IsReady(); });
    return ready == Adverts.end() ? nullptr : *ready;
}

bool AdvertManager::AdExists(const std::string&) const {
    return bool(FindReady());
}

void AdvertManager::ShowAd(Action onReward, const std::string& feature, Action onFail) {
    RewardAction = std::move(onReward);
    FailAction = std::move(onFail);
    if (const Ref<Advert> advert = FindReady()) {
        advert->adData.feature = feature;
        advert->Show();
    }
}

void AdvertManager::RewardUser(Advert& ad) {
    // A period starts with its first rewarded view, not at the moment the old one ran out.
    if (viewCount == 0 || lastViewTime == 0) lastViewTime = Util::GetUnixTimestamp();
    ++viewCount;
    ++ad.curCount;
    PreferenceManager::getInstance().SetFirstVideoTimeAndCount(
        Json{{"time", lastViewTime}, {"count", viewCount}}.dump());
    PreferenceManager::getInstance().SetAdCountByName(ad.adData.adName, ad.curCount);

    // This ends the offer, not the advert: networks still owns it, so `ad` stays valid for the
    // rest of this call and for the advert that raised the event.
    if (ad.curCount >= ad.adData.viewCount) std::erase(Adverts, &ad);
    if (viewCount >= maxVideosPerDay) {
        Adverts.clear();
        adExists = false;
    }

    if (AnalyticsEventsSender::instance) AnalyticsEventsSender::instance->LogVideoAdComplete(ad);
    // Runs last, so a reward that looks for another video meets the updated counts and caps.
    RewardAction();
}

void AdvertManager::AdClicked(const Advert& ad) {
    if (AnalyticsEventsSender::instance) AnalyticsEventsSender::instance->LogVideoAdClick(ad);
}

}  // namespace nestvale
