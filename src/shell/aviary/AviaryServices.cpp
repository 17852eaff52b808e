/*
 * Implements the core's Aviary and Effects interfaces on top of the scene, the managers and the
 * effect objects, so that the core can reach them without knowing their types. The services hold
 * no state of their own: each call looks up the current scene or manager, so they stay valid when
 * a scene is replaced. Some calls do nothing without a scene, while others need one.
 */
#include "shell/aviary/AviaryServices.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "rules/ActionManager.h"
#include "screens/shop/ShopDialog.h"
#include "server/Outbox.h"
#include "shell/GameScene.h"
#include "shell/SoundManager.h"
#include "shell/effects/CoinPrefab.h"
#include "shell/effects/ToastLabel.h"
#include "shell/input/InputController.h"
#include "util/services/Services.h"

namespace nestvale {
namespace {

// Adds in 64 bits and clamps, since int overflow is undefined: 2147483647 + 1 becomes 2147483648
// there and comes back as 2147483647.
int Sum(int left, int right) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{left} + right, Limits::min(), Limits::max()));
}

class AviaryService final : public Aviary {
public:
    bool IsOnScreen() const override { return bool(GameScene::instance); }

    std::optional<PendingAmounts> GetPendingAmounts() const override {
        // No value, rather than zeros, tells the caller that there is no ActionManager to speak of
        // pending amounts.
        if (!ActionManager::instanse) return std::nullopt;
        // All that the server may not have counted yet: what is pending, and what unanswered syncs carry.
        const Outbox& outbox = Outbox::Get();
        const std::string& player = DataManager::User().id;
        const OutboxAmounts& pending = outbox.Pending(player);
        const OutboxAmounts unanswered = outbox.Unanswered(player);
        // With 30 coins pending and -10 in an unanswered sync, money is 20.
        return PendingAmounts{.money = Sum(pending[MONEY_AMOUNT], unanswered[MONEY_AMOUNT]),
                              .feather = Sum(pending[FEATHER_AMOUNT], unanswered[FEATHER_AMOUNT]),
                              .experience = Sum(pending[EXP_AMOUNT], unanswered[EXP_AMOUNT])};
    }

    // Needs a live ActionManager, as the pointer is used unchecked.
    void CheckLevelUp() override { ActionManager::instanse->DoAction(ActionManager::ACTION_INVALID, {}, false); }

    // Needs a running scene; IsOnScreen tells whether there is one.
    void ShowBalances() override {
        GameScene::instance->SetCoins(DataManager::User().coin);
        GameScene::instance->SetFeathers(DataManager::User().feather);
    }

    bool IsGamePaused() const override { return InputController::gamePaused; }
    void ClearGamePaused() override { InputController::gamePaused = false; }

    // Without a scene there is no shop to refresh, so the call is simply dropped.
    void RefreshShop() override {
        if (GameScene::instance) GameScene::instance->ShopDialogScript->UpdateObjects();
    }

    void ResetInstantGrowCount() override {
        if (GameScene::instance) GameScene::instance->instantGrowCount = 0;
    }

    void SetSoundsMuted(bool muted) override {
        SoundManager& sounds = SoundManager::getInstance();
        muted ? sounds.MuteSounds() : sounds.UnMuteSounds();
    }
};

class EffectsService final : public Effects {
public:
    void ShowToast(const std::string& text, const Color& color, float seconds) override {
        const Ref<ToastLabel> toast = ToastLabel::Create(text, color);
        // The target height grows with the duration, so longer toasts do not rise more slowly: 2
        // seconds give 0.6, and 4 seconds give 1.2.
        Tween::MoveToY(toast->GetObject(), seconds * TOAST_RISE_PER_SECOND, seconds)
            .With(Ease::OutSine)
            .OnComplete(Bind(toast, &ToastLabel::OnToastComleted));
    }

    void ShowFeatherReward(const std::string& text) override {
        CoinPrefab::Create({0, 0}, CoinPrefab::seastarType, text)->FlyUp(REWARD_RISE, Constants::TOAST_TIME_LONG);
    }

private:
    static constexpr float TOAST_RISE_PER_SECOND = 0.3f;
    static constexpr float REWARD_RISE = 0.5f;
};

}  // namespace

std::shared_ptr<Aviary> MakeAviaryService() {
    return std::make_shared<AviaryService>();
}

std::shared_ptr<Effects> MakeEffectsService() {
    return std::make_shared<EffectsService>();
}

}  // namespace nestvale
