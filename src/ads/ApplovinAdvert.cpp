/*
 * Links one advert to the shared video network: Init subscribes to its events and starts it, and a
 * video is then loaded ahead of each showing. The end of a showing loads the next video, while a
 * failed load is tried again from the heartbeat after a growing delay. Since each instance hears
 * the events of the network, lastShown decides whose click, reward or closing it was. Load events
 * are not filtered that way.
 */
#include "ads/ApplovinAdvert.h"

#include <cmath>

#include "ads/AdConstants.h"
#include "engine/Clock.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "platform/RewardedVideo.h"
#include "server/HttpClientManager.h"
#include "shell/AppPaused.h"

namespace nestvale {
namespace {

// Holds the callable, not its result, so the unit is asked for at each use.
constexpr auto Unit = AdConstants::APPLOVIN_REWARDED_VIDEO_AD_UNIT;

/// The network whose video was shown last.
Ref<ApplovinAdvert> lastShown;

}  // namespace

void ApplovinAdvert::Init() {
    // A second call must not subscribe again, or each event would be handled twice.
    if (std::exchange(initStarted, true)) return;

    RewardedVideo& network = RewardedVideo::Current();
    // The handlers are in place before Start, so an event raised during the start is not missed.
    network.onInitialised += OnMainThread(this, &ApplovinAdvert::OnInitialised);
    network.onLoaded += OnMainThread(this, &ApplovinAdvert::OnLoaded);
    network.onLoadFailed += OnMainThread(this, &ApplovinAdvert::OnLoadFailed);
    network.onDisplayFailed += OnMainThread(this, &ApplovinAdvert::OnShowEnded);
    network.onDisplayed += OnMainThread(this, &ApplovinAdvert::OnDisplayed);
    network.onClicked += OnMainThread(this, &ApplovinAdvert::OnClicked);
    network.onClosed += OnMainThread(this, &ApplovinAdvert::OnShowEnded);
    network.onRewardReceived += OnMainThread(this, &ApplovinAdvert::OnRewardReceived);
    // A scene's timer would not outlive a restart, as this does.
    Host::Get().onHeartbeat += Bind(this, &ApplovinAdvert::RetryWhenDue);

    network.Start(AdConstants::APPLOVIN_SDK_KEY());
    network.SetUserId(HttpClientManager::GetInstance().UserId);
}

bool ApplovinAdvert::IsReady() const {
    return RewardedVideo::Current().IsLoaded(Unit());
}

void ApplovinAdvert::Show() {
    if (!IsReady()) return;
    // Set before the network is asked to show, so that even an event raised at once finds its
    // owner.
    lastShown = this;
    Advert::Show();
    RewardedVideo::Current().Show(Unit(), adData.feature);
}

std::optional<std::string> ApplovinAdvert::GetProviderClassName() const {
    return RewardedVideo::Current().GetProviderName(Unit());
}

void ApplovinAdvert::LoadRewardedAd() {
    RewardedVideo::Current().Load(Unit());
}

void ApplovinAdvert::OnInitialised(const std::string& consentState) {
    Log::Debug("The video network is ready; its consent dialog {}", consentState);
    LoadRewardedAd();
}

void ApplovinAdvert::OnLoaded() {
    // The next failure counts as the first again. Reloads already waiting in retryTimes stay due.
    retryAttempt = 0;
    RewardedVideo::Current().SetExtraParameter(Unit(), "network", GetProviderClassName().value_or("undefined"));
}

void ApplovinAdvert::OnLoadFailed() {
    ++retryAttempt;
    FireFailEvent();
    // The attempt is counted first, so failures in a row wait 2, 4 and 8 seconds; a first failure
    // at 100 is due at 102.
    retryTimes.push_back(Clock::Current()->Steady() + std::chrono::duration<double>(std::exp2(retryAttempt)));
}

// Each failed load gets a reload of its own, however close together the failures come; each failure in a row waits
// twice as long as the one before.
void ApplovinAdvert::RetryWhenDue() {
    // Due times are removed before the loads start, so a failure during a load can add its own
    // time without disturbing the removal.
    const auto now = Clock::Current()->Steady();
    const auto due = std::erase_if(retryTimes, [now](auto time) { return time <= now; });
    for (std::size_t reload = 0; reload < due; ++reload) LoadRewardedAd();
}

void ApplovinAdvert::OnDisplayed() {
    if (lastShown == this) Log::Debug("Showing a video of {}", GetProviderClassName().value_or("undefined"));
}

void ApplovinAdvert::OnClicked() {
    if (lastShown == this) FireClickEvent();
}

void ApplovinAdvert::OnRewardReceived() {
    if (lastShown == this) FireCompleteEvent();
}

// Serves both a closed video and one that could not be displayed; either way the next one is
// loaded.
void ApplovinAdvert::OnShowEnded() {
    if (lastShown != this) return;
    AppPaused::ignoreHomeMode = false;
    LoadRewardedAd();
}

}  // namespace nestvale
