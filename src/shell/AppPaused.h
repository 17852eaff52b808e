#pragma once

#include "engine/Component.h"

namespace nestvale {

/// Saves the game when it goes to the background, and restarts it when it comes back after more than half a minute.
class AppPaused final : public Component {
public:
    static constexpr int RESTART_TIME_BY_SECONDS = 30;

    static inline Ref<AppPaused> instance;
    /// Set while a video ad plays: leaving and coming back then do neither.
    static inline bool ignoreHomeMode = false;

    /// Whether coming back at this moment restarts the game.
    static bool IsRestartDue();

    /// In the background, or without the focus.
    bool isPaused = false;

private:
    void OnAdded() override;
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused) { isPaused = !focused; }
};

}  // namespace nestvale
