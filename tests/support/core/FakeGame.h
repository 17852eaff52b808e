#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "util/services/Services.h"

namespace nestvale::test {

/// Stands in for the game above the core: answers from its fields and records every other call.
class FakeGame final : public Aviary, public Effects, public FailureReporter, public Rules, public Texts {
public:
    /// Makes a new one the implementation of every service.
    static std::shared_ptr<FakeGame> Install();

    /// The calls so far, each as its name and, after a space, its main argument: "ShowToast Hello".
    std::vector<std::string> Calls() const;
    /// How many of them begin with this text.
    int Count(const std::string& start) const;

    bool IsOnScreen() const override { return onScreen; }
    std::optional<PendingAmounts> GetPendingAmounts() const override { return pending; }
    void CheckLevelUp() override { Record("CheckLevelUp"); }
    void ShowBalances() override { Record("ShowBalances"); }
    bool IsGamePaused() const override { return gamePaused; }
    void ClearGamePaused() override { gamePaused = false; }
    void RefreshShop() override { Record("RefreshShop"); }
    void ResetInstantGrowCount() override { Record("ResetInstantGrowCount"); }
    void SetSoundsMuted(bool muted) override { Record(muted ? "SetSoundsMuted true" : "SetSoundsMuted false"); }

    void ShowToast(const std::string& text, const Color&, float) override { Record("ShowToast " + text); }
    void ShowFeatherReward(const std::string& text) override { Record("ShowFeatherReward " + text); }

    void ShowFailureAlert() override { Record("ShowFailureAlert"); }
    void ShowFailureDialog(Action onHide) override;
    void ShowNoNetworkDialog() override { Record("ShowNoNetworkDialog"); }
    void ShowCannotSaveDialog(bool isOutboxFull) override {
        Record(isOutboxFull ? "ShowCannotSaveDialog full" : "ShowCannotSaveDialog disk");
    }
    void AbandonLoading() override { Record("AbandonLoading"); }
    void Notify(const std::exception& failure, const Util::UserMainProperties& user,
                const std::map<std::string, std::string>& userProps) override;
    Util::UserMainProperties LastReportedUser() const;

    void InitSpecialOffers(const Json& userOffers) override {
        Record("InitSpecialOffers " + Util::ToJsonText(userOffers));
    }
    void ClearGoalCache() override { Record("ClearGoalCache"); }
    std::optional<std::string> FindShopBirdTitle(const std::string& birdId) const override;
    std::optional<std::string> FindShopItemName(const std::string& itemId) const override;

    std::string Get(UiText text) const override;
    std::string Find(ContentText kind, const std::string& id) const override;

    bool onScreen = true;
    std::optional<PendingAmounts> pending = PendingAmounts{};
    std::atomic<bool> gamePaused = false;
    /// Closes the last failure dialog.
    Action hideFailureDialog;
    std::map<std::string, std::string> shopBirds;
    std::map<std::string, std::string> shopItems;
    std::map<std::pair<ContentText, std::string>, std::string> translations;

private:
    void Record(std::string call);

    mutable std::mutex mutex;
    std::vector<std::string> calls;
    Util::UserMainProperties reportedUser;
};

}  // namespace nestvale::test
