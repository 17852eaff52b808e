/*
 * Stamps and stores the game on a pause, and on the return compares that stamp with the clock to
 * decide on a restart. OnAdded keeps a single instance and hooks it to the host's events;
 * OnApplicationPause then drives both halves through SaveGame and IsRestartDue.
 */
#include "shell/AppPaused.h"

#include <fmt/format.h>

#include "data/DbAdapter.h"
#include "data/PreferenceManager.h"
#include "engine/Host.h"
#include "shell/GameScene.h"
#include "util/Util.h"

namespace nestvale {
namespace {

double NowInSeconds() {
    return static_cast<double>(Util::GetUnixTimestamp()) / 1000;
}

// A stored text that is not a number, as before the first pause, counts as 0. The time away is
// then the whole Unix time, far above the limit, so IsRestartDue holds.
double GetPausedTime() {
    try {
        return Util::ParseDouble(PreferenceManager::getInstance().GetAppPausedTime());
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

void SaveGame() {
    // When the window closes, GameScene::SendLastSync follows and takes the place of this sync.
    if (GameScene::instance && !Host::Get().IsQuitting()) GameScene::instance->callSyncCage();
    // The stamp has to be set before SavePreferenceData, or the stored preferences would keep the
    // time of an earlier pause.
    PreferenceManager& preferences = PreferenceManager::getInstance();
    preferences.SetAppPausedTime(fmt::format("{:.3f}", NowInSeconds()));
    preferences.SavePreferenceData();
    DbAdapter::SaveNow();
}

}  // namespace

// The comparison is strict: 30 seconds away does not restart the game, 31 does.
bool AppPaused::IsRestartDue() {
    return instance && !ignoreHomeMode && NowInSeconds() - GetPausedTime() > RESTART_TIME_BY_SECONDS;
}

void AppPaused::OnAdded() {
    if (instance) return Remove();
    instance = this;
    Host::Get().onPause += Bind(this, &AppPaused::OnApplicationPause);
    Host::Get().onFocus += Bind(this, &AppPaused::OnApplicationFocus);
}

void AppPaused::OnApplicationPause(bool paused) {
    isPaused = paused;
    if (paused && !ignoreHomeMode) {
        SaveGame();
    } else if (!paused && IsRestartDue()) {
        GlobalScene::instance->CleareRunnables();
        GlobalScene::RestartGame();
    }
}

}  // namespace nestvale
