#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <stop_token>
#include <string>

namespace nestvale {

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    /// Sent as a form when the method is "POST" and it is not empty.
    std::string body;
    /// The answer's body is delivered as it came; see DecodeBody.
    std::string acceptEncoding;
    /// Measured on the game's Clock.
    std::chrono::milliseconds timeout{100'000};
    /// For files of any size: the time-out counts from the last byte received.
    bool timeoutOnlyWhenStalled = false;
    /// Called at most once, when the request has been written to the connection.
    std::function<void()> onSent;
};

struct HttpResponse {
    int status = 0;
    std::string statusDescription;
    std::string contentEncoding;
    std::string body;
};

/// A failure that another attempt may not meet: no connection, a time-out, a status of 400 or above.
class WebFailure : public std::runtime_error {
public:
    WebFailure(std::string status, const std::string& message, std::string response = {}, int httpStatus = 0)
        : std::runtime_error(message),
          status(std::move(status)),
          response(std::move(response)),
          httpStatus(httpStatus) {}

    std::string status;    ///< the kind of failure, in a word
    std::string response;  ///< the body of an answer with an error status
    int httpStatus = 0;    ///< that answer's status; 0 without one
};

/// Blocking HTTP exchanges, for any thread. Certificates are always checked, and plain HTTP goes to loopback only.
namespace HttpTransport {

bool IsAllowed(const std::string& address);

/// Throws WebFailure, also when `stop` is requested, and std::invalid_argument for an address that may not be fetched.
/// No message holds the address.
HttpResponse Fetch(const HttpRequest& request, std::stop_token stop = {});

}  // namespace HttpTransport
}  // namespace nestvale
