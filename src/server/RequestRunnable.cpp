/*
 * Hands queued requests to threads of their own, in order and within a limit on how many run at
 * once. Run takes a slot, dequeues and starts an exchange, and the slot stays taken until
 * ReleaseSlot. One monitor and one condition variable serve the worker, waiting for work or room,
 * and the exchanges, waiting for the retry dialog, so each change notifies all.
 */
#include "server/RequestRunnable.h"

#include <future>

#include "engine/Log.h"
#include "server/Exchange.h"
#include "server/MaskSecrets.h"
#include "util/services/Services.h"

namespace nestvale {
namespace {

/// The longest that a request which is still connecting holds back the next one.
constexpr std::chrono::milliseconds HEAD_START{50};

}  // namespace

void RequestRunnable::AddRequest(Request request) {
    const std::lock_guard lock(monitor);
    // The activity starts on queueing, so a request still waiting for a slot counts too.
    requestQueue.Enqueue({std::move(request), NetworkThreads::BeginActivity()});
    changed.notify_all();
}

void RequestRunnable::SetMaxDownloadingTasksInParallel(int maxTasksCount) {
    const std::lock_guard lock(monitor);
    maxDownloadingTasksInParallel = maxTasksCount;
    changed.notify_all();
}

void RequestRunnable::Run(std::stop_token stop) {
    while (TakeSlot(stop)) ProcessGetRequest(requestQueue.Dequeue());
    requestQueue.Clear();
}

void RequestRunnable::Close() {
    const std::lock_guard lock(monitor);
    threadStarted = false;
    connectionErrorWindowOpened = false;  // the dialog goes with the scene and never reports that it was closed
    changed.notify_all();
}

void RequestRunnable::ReleaseSlot() {
    const std::lock_guard lock(monitor);
    --requestInProcess;
    changed.notify_all();
}

void RequestRunnable::WaitForRetryDialog(std::stop_token stop) {
    std::unique_lock lock(monitor);
    // Set before the dialog is posted; set afterwards, it could overwrite a close that had already
    // come, and the wait would not end.
    connectionErrorWindowOpened = true;
    lock.unlock();

    // Held weakly, so an open dialog does not keep the worker alive.
    const Action onHide = Unowned([worker = weak_from_this()] {
        if (const auto waiting = worker.lock()) waiting->OnRetryDialogClosed();
    });
    RunOnMainThread(Unowned([onHide] { Services::GetFailures()->ShowFailureDialog(onHide); }));

    lock.lock();
    changed.wait(lock, stop, [this] { return !connectionErrorWindowOpened; });
}

bool RequestRunnable::TakeSlot(const std::stop_token& stop) {
    std::unique_lock lock(monitor);
    changed.wait(lock, stop, [this] {
        // An empty queue ends the wait only after Close. Otherwise a slot must be free: with a
        // limit of 3 and 3 running, the next request waits for a release.
        return requestQueue.Count() == 0 ? !threadStarted : requestInProcess < maxDownloadingTasksInParallel;
    });
    if (stop.stop_requested() || requestQueue.Count() == 0) return false;
    ++requestInProcess;
    return true;
}

void RequestRunnable::ProcessGetRequest(QueuedRequest queued) {
    Log::Debug("<color=teal><b>Sending Request: </b></color>\t {}", MaskSecrets(queued.request->requestString));

    // Threads start in any order. Waiting until this request is on the wire keeps the order for the server too.
    const auto sent = std::make_shared<std::promise<void>>();
    const std::future<void> onTheWire = sent->get_future();
    NetworkThreads::Start([self = shared_from_this(), queued = std::move(queued), sent](std::stop_token stop) {
        Exchange(*self, queued.request, stop).Run([sent] { sent->set_value(); });
    });
    // The result is ignored: after 50 ms the next request may start even if this one is still
    // connecting.
    onTheWire.wait_for(HEAD_START);
}

void RequestRunnable::OnRetryDialogClosed() {
    const std::lock_guard lock(monitor);
    connectionErrorWindowOpened = false;
    changed.notify_all();
}

}  // namespace nestvale
