#include "server/Exchange.h"

#include <utility>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "server/AnswerHandler.h"
#include "server/Connectivity.h"
#include "server/MaskSecrets.h"
#include "server/Outbox.h"
#include "server/RequestRunnable.h"
#include "util/Constants.h"
#include "util/services/Services.h"

namespace nestvale {
namespace {

constexpr int NO_CONTENT = 204;
constexpr int FORBIDDEN = 403;

void ShowNoInternetDialog() {
    Services::GetFailures()->ShowFailureDialog({});
}

}  // namespace

Exchange::Exchange(RequestRunnable& worker, Request request, std::stop_token stop)
    : worker(worker), request(std::move(request)), stop(std::move(stop)) {}

void Exchange::Run(std::function<void()> onSent) {
    const std::optional<HttpResponse> response = Send(std::move(onSent));
    worker.ReleaseSlot();
    if (stop.stop_requested()) return;

    bool answered = false;
    try {
        if (response) {
            answered = AnswerHandler(request, worker.client, stop).GetResponseCallback(*response);
        } else {
            // A wrong signature is refused before anything is applied, and this server will never take these bytes:
            // kept in the outbox, they would stop every next start.
            if (lastErrorStatus == FORBIDDEN && request->journalId != 0) Outbox::PostSettle(request->journalId, false);
            ReportFailure();
        }
    } catch (const std::exception& errorHandlerFailure) {
        Log::Error(errorHandlerFailure);
    }
    request->onCompleted(answered);
}

std::optional<HttpResponse> Exchange::Send(std::function<void()> onSent) {
    for (int attemptsLeft = request->retryCount; attemptsLeft > 0 && !stop.stop_requested(); --attemptsLeft) {
        if (request->requestMethod == "POST") {
            Log::Debug("<color=teal>Request Params: </color>\t {}", MaskSecrets(request->requestParams));
        }
        try {
            return HttpTransport::Fetch({.url = request->requestString,
                                         .method = request->requestMethod,
                                         .body = request->requestParams,
                                         .acceptEncoding = "gzip,deflate",
                                         .timeout = DEFAULT_TIMEOUT_FOR_REQUEST,
                                         .onSent = std::exchange(onSent, nullptr)},
                                        stop);
        } catch (const WebFailure& failure) {
            lastErrorStatus = failure.httpStatus;
            if (stop.stop_requested()) break;
            Log::Warning(
                "Exception received during web request \nrequestString : {0};\nResponse : {1};\nStatus : {2};/nMessage "
                ": {3}",
                MaskSecrets(request->requestString), MaskSecrets(failure.response), failure.status, failure.what());
            WaitForInternet();
        } catch (const std::exception& failure) {
            Log::Warning(failure);
            break;  // another attempt would fail in the same way
        }
    }
    return std::nullopt;
}

void Exchange::WaitForInternet() {
    int silentProbesLeft = DEFAULT_SILENT_CONNECTION_RETRY_COUNT;
    while (connectionRetriesLeft > 0 && !ProbeInternet() && !stop.stop_requested()) {
        if (--silentProbesLeft > 0) {
            Clock::Current()->Wait(DEFAULT_TIMEOUT_TO_REPEAT_REQUEST, stop);
            continue;
        }
        silentProbesLeft = DEFAULT_SILENT_CONNECTION_RETRY_COUNT;
        --connectionRetriesLeft;
        worker.WaitForRetryDialog(stop);
    }
}

bool Exchange::ProbeInternet() const {
    const int status = Connectivity::CheckForInternetConnectionAsync(Connectivity::CheckInternetUrl(), stop);
    // The second probe only serves the log.
    Log::Info("dogServerStatusCode : {0}", Connectivity::CheckForInternetConnectionAsync(Constants::API_URL(), stop));
    return status == NO_CONTENT || Connectivity::IsStatusCodeOk(status);
}

void Exchange::ReportFailure() const {
    const std::string address = MaskSecrets(request->requestString);
    request->OnRequestOnError("Request failed\n requestString : " + address +
                              "; \nrequestParams : " + MaskSecrets(request->requestParams) + " ");
    RunOnMainThread(Bind(&ShowNoInternetDialog));
    Log::Error("Request failed \nrequestString : {}", address);
}

}  // namespace nestvale
