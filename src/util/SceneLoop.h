#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Callback.h"
#include "util/Updateable.h"

namespace nestvale {

/// What a scene does every frame for the code below it: it ticks the registered updateables, then runs the steps that
/// were posted from any thread. Each scene begins a loop of its own, so nothing posted or registered outlives it.
class SceneLoop {
public:
    /// The running scene's loop; never null. Safe on any thread.
    static std::shared_ptr<SceneLoop> Current();
    /// Makes an empty loop the current one.
    static std::shared_ptr<SceneLoop> Begin();

    /// Queues the step for the next frame, unless an equal one is waiting. The only operation for other threads.
    void RunOnMainThread(Action run);

    /// An updateable that is added twice ticks twice.
    void AddUpdateable(std::shared_ptr<Updateable> updateable);
    void RemoveUpdateable(const Updateable& updateable);

    /// Forgets every updateable and step, also the rest of the frame that is being run.
    void CleareRunnables();

    /// One frame. A failing step is logged and the rest still run; a failing updateable ends the frame by throwing.
    void Update();

private:
    void TickUpdateables();
    void RunPostedSteps();

    std::vector<std::shared_ptr<Updateable>> UpdateableList;
    std::deque<Action> RunnableList;
    std::mutex queueMutex;
    std::deque<Action> temporaryRunnable;
};

/// Posts a step to the running scene, from any thread.
void RunOnMainThread(Action run);

/// Turns a handler into one that may be raised on any thread: it copies its arguments and posts the call to the running
/// scene. The call is skipped if the handler's owner is gone by then.
template <typename Function>
auto OnMainThread(Binding<Function> handler) {
    auto post = [handler]<typename... Args>(Args... args) -> void {
        RunOnMainThread(
            Unowned([step = Callback<const Args&...>(handler), ... args = std::move(args)] { step(args...); }));
    };
    return Binding<decltype(post)>{handler.identity, std::move(post)};
}

/// request->onSuccess += OnMainThread(this, &BirdRow::Refresh);
template <typename Owner, typename Handler>
auto OnMainThread(const Owner& owner, Handler handler) {
    return OnMainThread(Bind(owner, std::move(handler)));
}

}  // namespace nestvale
