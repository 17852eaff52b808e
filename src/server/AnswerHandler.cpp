/*
 * Takes the HTTP response of a request, decodes and parses it, settles the request's outbox entry
 * and then calls its handlers. GetResponseCallback drives the rest: a bad status goes to the error
 * or refusal handlers, a good one through Decode, Settle, the success handlers and HandOnEvents,
 * in that order. Whatever throws on the good path ends in ReportFailure, which moves its dialogs
 * to the main thread.
 */
#include "server/AnswerHandler.h"

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "server/Connectivity.h"
#include "server/DecodeBody.h"
#include "server/HttpClientManager.h"
#include "server/HttpTransport.h"
#include "server/MaskSecrets.h"
#include "server/Outbox.h"
#include "util/services/Services.h"

namespace nestvale {
namespace {

void ShowOfflineAnswerDialog() {
    Services::GetFailures()->ShowFailureDialog({});
}

// The request's text and parameters are masked before they are logged, and of the response only
// the status is written, not the body.
void LogAnswerFailure(const std::exception& failure, const RequestObject& request, const HttpResponse& response) {
    Log::Error("Different exception {0}", failure.what());
    Log::Error("Request : {}", MaskSecrets(request.requestString));
    Log::Error("Request params : {}", MaskSecrets(request.requestParams));
    Log::Error("Request method : {}", request.requestMethod);
    Log::Error("Response Status Code: {0}", response.status);
    Log::Error("Response Status Description: {}", response.statusDescription);
}

/// A refusal, which the client does not read as an answer but which says that nothing was applied.
constexpr int REFUSED = 202;

/// The refusal's word, or "" for an answer that names none. Only compared with the words that a handler knows.
std::string ReasonOf(const HttpResponse& response) {
    // A refusal with an unreadable body is still a refusal: the failure is only logged, and the
    // handler is called without a reason.
    try {
        const Json answer = JsonText::TryParse<Json>(DecodeBody(response.body, response.contentEncoding));
        // Anything but an object takes the end iterator, so a list or a bare value counts as
        // naming no reason.
        const auto reason = answer.is_object() ? answer.find("error") : answer.end();
        if (reason != answer.end() && reason->is_string()) return reason->get<std::string>();
    } catch (const std::exception& failure) {
        Log::Warning("A refusal cannot be read: {}", failure.what());
    }
    return "";
}

/// Before any handler of the answer is raised, so that the entry is gone, and what its success makes pending is there,
/// before any of them can write the outbox.
void Settle(const RequestObject& request, bool isSuccess) {
    // A journalId of 0 marks a request that has no entry in the outbox.
    if (request.journalId != 0) Outbox::PostSettle(request.journalId, isSuccess);
}

}  // namespace

AnswerHandler::AnswerHandler(Request request, Lifetime client, std::stop_token stop)
    : request(std::move(request)), client(std::move(client)), stop(std::move(stop)) {}

bool AnswerHandler::GetResponseCallback(const HttpResponse& response) {
    Log::Debug("response status code : {0}", response.status);
    if (!Connectivity::IsStatusCodeOk(response.status)) {
        // Only a refusal settles the entry here. After any other bad status it is left alone, as
        // nothing tells whether the server applied the request.
        if (response.status == REFUSED) Settle(*request, false);
        // A request without a refusal handler falls through to the ordinary error below.
        if (response.status == REFUSED && !request->onRefused.IsEmpty()) {
            request->onRefused(ReasonOf(response));
            return false;
        }
        request->OnRequestOnError("Bad response from server..");
        Log::Error("Bad response from web server...");
        return false;
    }

    bool answered = false;
    try {
        const Json answer = Decode(response);
        Settle(*request, Outbox::IsSuccess(answer));
        // Set before the handlers run: if one of them throws, the failure is reported but the
        // result is still true, because the answer did arrive. If Decode throws, it stays false
        // and the entry is not settled.
        answered = true;
        request->OnRequestOnSuccess(answer);
        HandOnEvents(answer);
    } catch (const std::exception& failure) {
        ReportFailure(failure, response);
    }
    return answered;
}

Json AnswerHandler::Decode(const HttpResponse& response) const {
    Log::Debug("response content encoding : {}", response.contentEncoding);
    const std::string text = DecodeBody(response.body, response.contentEncoding);
    // The raw text is handed out before parsing, so its handlers get it even when it turns out not
    // to be JSON.
    request->OnGetStringResponse(text);
    Log::Debug("<color=olive>response: </color>\t{} --- {}", MaskSecrets(text), MaskSecrets(request->requestString));

    // The parser's own message is not wanted: it quotes the text, unmasked.
    Json answer = JsonText::TryParse<Json>(text);
    Log::Debug("response {}", answer.type_name());
    // A bare number, string or null is valid JSON but is turned away here.
    if (!answer.is_structured()) throw std::runtime_error("The answer is neither a JSON object nor a JSON list");
    return answer;
}

void AnswerHandler::HandOnEvents(const Json& answer) const {
    const auto events = answer.find("events");
    // An answer that is a list has no keys, and find then gives the end iterator. Events of a
    // replayed request are dropped, since they may not belong to the current player.
    if (events == answer.end() || events->is_null() || request->isReplay) return;
    if (!events->is_object()) throw std::runtime_error("The answer's \"events\" is not an object");
    if (client.IsAlive()) DataManager::HandleEvents(*events);
}

void AnswerHandler::ReportFailure(const std::exception& failure, const HttpResponse& response) const {
    const bool isOnline = Connectivity::CheckForInternetConnection(stop);
    // The check above can take time, and a stop may come during it; then no dialog is shown and
    // nothing is reported.
    if (stop.stop_requested()) return;

    if (!isOnline) {
        RunOnMainThread(Bind(&ShowOfflineAnswerDialog));
        Log::Error("No internet connection {0}", failure.what());
        return;
    }
    // Runs later, when the caught exception no longer exists, so its text is copied and a new
    // exception is built from it. The log sent therefore carries a std::runtime_error, whatever
    // type was thrown.
    RunOnMainThread(Unowned([request = request, response, message = std::string(failure.what())] {
        const std::runtime_error failure(message);
        Services::GetFailures()->ShowFailureAlert();
        LogAnswerFailure(failure, *request, response);
        HttpClientManager::SendLog(failure);
    }));
}

}  // namespace nestvale
