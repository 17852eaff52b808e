#pragma once

#include <optional>

namespace nestvale {

/// Coins, feathers and experience earned (or, below zero, spent) here that the server may not have counted yet.
struct PendingAmounts {
    int money = 0;
    int feather = 0;
    int experience = 0;
};

/// The aviary scene and its economy, as far as the core needs them. Main thread only, except `IsGamePaused`.
class Aviary {
public:
    virtual ~Aviary() = default;

    /// Whether the running scene is the aviary.
    virtual bool IsOnScreen() const = 0;
    /// None until the aviary has run once.
    virtual std::optional<PendingAmounts> GetPendingAmounts() const = 0;
    /// Applies the empty economy action: checks for a level-up, refreshes the HUD and stores the balances.
    virtual void CheckLevelUp() = 0;
    /// Sets the HUD's coin and feather counters from the profile.
    virtual void ShowBalances() = 0;

    /// Whether the game is in the background or just back from a long absence. Safe on any thread.
    virtual bool IsGamePaused() const = 0;
    virtual void ClearGamePaused() = 0;
    /// Rebuilds the goods of the shop dialog, if it is open.
    virtual void RefreshShop() = 0;
    virtual void ResetInstantGrowCount() = 0;
    virtual void SetSoundsMuted(bool muted) = 0;
};

}  // namespace nestvale
