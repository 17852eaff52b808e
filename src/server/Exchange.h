#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>

#include "server/HttpTransport.h"
#include "server/RequestObject.h"

namespace nestvale {

class RequestRunnable;

/// Carries one request from its first attempt to its answer or its final failure. After a failed attempt it probes the
/// internet: while that is out of reach it waits, and every third probe asks the player; otherwise it tries again at
/// once. All attempts are the same bytes, which is how the server knows to apply the command only once.
class Exchange {
public:
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT_FOR_REQUEST{15000};
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT_TO_REPEAT_REQUEST{3000};
    static constexpr int DEFAULT_SILENT_CONNECTION_RETRY_COUNT = 3;
    static constexpr int DEFAULT_CONNECTION_RETRY_COUNT = 5;

    Exchange(RequestRunnable& worker, Request request, std::stop_token stop);

    /// Blocks until the request's handlers have been raised. `onSent` is told when the first attempt is on its way.
    void Run(std::function<void()> onSent);

private:
    std::optional<HttpResponse> Send(std::function<void()> onSent);
    void WaitForInternet();
    bool ProbeInternet() const;
    void ReportFailure() const;

    RequestRunnable& worker;
    const Request request;
    const std::stop_token stop;
    int connectionRetriesLeft = DEFAULT_CONNECTION_RETRY_COUNT;
    /// Of the last attempt's answer with an error status; 0 without one.
    int lastErrorStatus = 0;
};

}  // namespace nestvale
