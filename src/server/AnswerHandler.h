#pragma once

#include <exception>
#include <stop_token>

#include "server/RequestObject.h"

namespace nestvale {

struct HttpResponse;

/// Turns the answer of an exchange into the request's callbacks, on the exchange's thread: the raw text, then the
/// parsed answer, then its "events". A failure anywhere on that road ends in a dialog and, when online, a crash report.
class AnswerHandler {
public:
    /// "events" are merged only while `client` lives: after a restart the profile may be another player's.
    AnswerHandler(Request request, Lifetime client, std::stop_token stop);

    /// True when the success handlers got the answer. Only the failure of an error handler is thrown.
    bool GetResponseCallback(const HttpResponse& response);

private:
    Json Decode(const HttpResponse& response) const;
    void HandOnEvents(const Json& answer) const;
    void ReportFailure(const std::exception& failure, const HttpResponse& response) const;

    const Request request;
    const Lifetime client;
    const std::stop_token stop;
};

}  // namespace nestvale
