#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "ads/Advert.h"

namespace nestvale {

/// Drives the platform's video network: it keeps one video loaded, and shows it on request. Where two of these share
/// the network, the events of a showing belong to the one that asked for it.
class ApplovinAdvert final : public Advert {
public:
    using Advert::Advert;

    void Init() override;
    bool IsReady() const override;
    void Show() override;
    std::optional<std::string> GetProviderClassName() const override;

private:
    void LoadRewardedAd();
    void OnInitialised(const std::string& consentState);
    void OnLoaded();
    void OnLoadFailed();
    void RetryWhenDue();
    void OnDisplayed();
    void OnClicked();
    void OnRewardReceived();
    void OnShowEnded();

    int retryAttempt = 0;
    /// When the reloads are due, as Clock::Steady: one for each failed load, so that none is lost to a later one.
    std::vector<std::chrono::duration<double>> retryTimes;
};

}  // namespace nestvale
