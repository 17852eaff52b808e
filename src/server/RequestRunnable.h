#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>

#include "server/ConcurrentQueue.h"
#include "server/NetworkThreads.h"
#include "server/RequestObject.h"

namespace nestvale {

/// The worker of one client: it starts the queued requests in order, each as an Exchange on a thread of its own, and
/// keeps at most three of them in flight. Its threads share it, so it outlives the client until its queue is done.
class RequestRunnable : public std::enable_shared_from_this<RequestRunnable> {
public:
    explicit RequestRunnable(Lifetime client) : client(std::move(client)) {}

    void AddRequest(Request request);
    void SetMaxDownloadingTasksInParallel(int maxTasksCount);

    /// The body of the worker thread.
    void Run(std::stop_token stop);
    /// Makes Run end once the queue is empty.
    void Close();

    /// Called by an exchange after its last attempt, to make room for the next.
    void ReleaseSlot();
    /// Shows the connection-error dialog and blocks until it is closed. Closing it releases every exchange that waits.
    void WaitForRetryDialog(std::stop_token stop);

    /// Ends when the client is dropped.
    const Lifetime client;

private:
    struct QueuedRequest {
        Request request;
        NetworkThreads::Activity activity;
    };

    /// Blocks until a request may start, and takes a slot for it. False when the worker is to end.
    bool TakeSlot(const std::stop_token& stop);
    void ProcessGetRequest(QueuedRequest queued);
    void OnRetryDialogClosed();

    ConcurrentQueue<QueuedRequest> requestQueue;

    std::mutex monitor;  ///< guards what follows; taken before the queue's own lock
    std::condition_variable_any changed;
    int requestInProcess = 0;  ///< how many
    int maxDownloadingTasksInParallel = 3;
    bool threadStarted = true;
    bool connectionErrorWindowOpened = false;
};

}  // namespace nestvale
