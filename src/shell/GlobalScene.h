#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "util/Global.h"
#include "util/SceneLoop.h"

namespace nestvale {

/// Base of the controllers of the two scenes. It ticks the scene's timers, runs what other threads post, keeps the
/// downloads going, and restarts or quits the game.
class GlobalScene : public Component {
public:
    using Runnable = Action;

    static constexpr const char* LOADING_SCENE = "Loading";
    static constexpr const char* AVIARY_SCENE = "GameScene";

    /// The controller whose start step ran last.
    static inline Ref<GlobalScene> instance;
    static inline std::string& currentFeature = Global::currentFeature;

    /// Drops every manager, so that the start-up builds the player's game anew.
    static void ClearGameData();
    static void RestartGame();
    virtual void QuitApplication();
    /// Through the running scene: the callback of every quit button.
    static void QuitGame() { instance->QuitApplication(); }

    /// Queues a step for this scene's next frame, unless an equal one is waiting.
    void RunOnMainThread(Runnable run) { loop->RunOnMainThread(std::move(run)); }
    void AddUpdateable(std::shared_ptr<Updateable> updateable) { loop->AddUpdateable(std::move(updateable)); }
    void RemoveUpdateable(const Updateable& updateable) { loop->RemoveUpdateable(updateable); }
    /// Nothing that is queued or registered runs any more; the step before a restart.
    void CleareRunnables() { loop->CleareRunnables(); }

protected:
    void Start() override;
    void Update() override;

    /// A scene reports only the first failure of its frames.
    bool isLogSent = false;

private:
    std::shared_ptr<SceneLoop> loop = SceneLoop::Current();
};

}  // namespace nestvale
