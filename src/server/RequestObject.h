#pragma once

#include <memory>
#include <string>
#include <utility>

#include "server/OutboxAmounts.h"
#include "server/SharedEvent.h"
#include "util/Json.h"
#include "util/SceneLoop.h"

namespace nestvale {

using RequestOnSuccess = SharedEvent<const Json&>;
using RequestOnError = SharedEvent<const std::string&>;
using GetStringResponse = SharedEvent<const std::string&>;

/// One call to the game server, from the command method to its handlers. The handlers are raised on a network thread,
/// so those that touch the scene or the records are wrapped in OnMainThread.
class RequestObject {
public:
    /// The parsed answer: an object or a list.
    RequestOnSuccess onSuccess;
    /// A failure text. A request that has none of these when it is sent gets the default one, which shows an alert.
    RequestOnError onError;
    /// The reason word of a refusal (status 202), "" when the answer names none. When it has handlers, a refusal raises
    /// them instead of `onError`: a request whose thing may have been settled elsewhere tells the player so.
    RequestOnError onRefused;
    /// The answer's text, before it is parsed.
    GetStringResponse onGetStringResponse;
    /// Raised once after the others, whatever the outcome and also while the game is paused; true when the success
    /// handlers got an answer.
    SharedEvent<bool> onCompleted;

    std::string requestString;  ///< the whole address
    std::string command;
    std::string secret;  ///< the signature
    std::string requestMethod = "GET";
    std::string requestParams;  ///< the form body of a POST
    int retryCount = 20;        ///< the number of attempts that it may use

    /// For a journaled command (see Outbox): what a sync reports, and what its success makes pending. The handlers of
    /// such a request never change the pending amounts themselves; they only show what the outbox has made pending.
    OutboxAmounts carries{};
    OutboxAmounts settles{};
    /// Set when it is journaled; 0 for a request that is not.
    std::int64_t journalId = 0;
    /// An entry of the journal sent again at a start: not journaled again, and its "events" may be another player's.
    bool isReplay = false;

    void OnRequestOnSuccess(const Json& answer) const { onSuccess(answer); }
    void OnGetStringResponse(const std::string& response) const { onGetStringResponse(response); }
    /// Does nothing while the game is paused.
    void OnRequestOnError(const std::string& errorMessage) const;
    bool CheckOnError() const { return !onError.IsEmpty(); }
};

using Request = std::shared_ptr<RequestObject>;

/// A request without handlers.
Request NewRequest();

/// A request whose answer goes, on the main thread, to a method or a lambda of `owner` that takes `const Json&` or
/// nothing. It is skipped if the owner is gone by then.
template <typename Owner, typename Handler>
Request NewRequest(const Owner& owner, Handler onSuccess) {
    Request request = NewRequest();
    request->onSuccess += OnMainThread(owner, std::move(onSuccess));
    return request;
}

}  // namespace nestvale
