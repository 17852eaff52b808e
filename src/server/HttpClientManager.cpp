#include "server/HttpClientManager.h"

#include <thread>

#include "data/DataManager.h"
#include "data/DbAdapter.h"
#include "engine/SettingsStore.h"
#include "loader/DataLoader.h"
#include "server/ComposeRequest.h"
#include "server/Connectivity.h"
#include "server/DownloadQueue.h"
#include "server/NetworkThreads.h"
#include "server/Outbox.h"
#include "server/Parameters.h"
#include "server/RequestRunnable.h"
#include "util/Constants.h"
#include "util/services/Services.h"

namespace nestvale {
namespace {

const std::thread::id MAIN_THREAD = std::this_thread::get_id();

void ShowErrorDialog() {
    if (Connectivity::CheckForInternetConnection()) {
        Services::GetFailures()->ShowFailureAlert();
    } else {
        Services::GetFailures()->ShowNoNetworkDialog();
    }
}

/// The default error handler.
void OnErrorHandle() {
    RunOnMainThread(Bind(&ShowErrorDialog));
}

}  // namespace

HttpClientManager::HttpClientManager()
    : requestRunnable(std::make_shared<RequestRunnable>(GetLifetime())),
      downloads(std::make_shared<DownloadQueue>(DataLoader::getInstance().textures,
                                                DownloadQueue::AfterFailure::EmptyFile,
                                                &DataLoader::getInstance().readAhead)) {
    NetworkThreads::Start([worker = requestRunnable](std::stop_token stop) { worker->Run(stop); });
}

HttpClientManager::~HttpClientManager() {
    requestRunnable->Close();
}

void HttpClientManager::SendRequestAsync(const Request& request, const std::string& requestParams) {
    if (!request->CheckOnError()) request->onError += Bind(this, &OnErrorHandle);
    ComposeRequest(*request, {UserId, SyncUserCageId, CageOwnerId}, requestParams);
    if (!request->isReplay && Outbox::IsJournaled(request->command)) JournalRequest(*request, UserId);
    if (holdDepth > 0) return withheldRequests.push_back(request);
    if (togetherDepth > 0) return heldRequests.push_back(request);
    Queue(request);
}

void HttpClientManager::SendTogether(const std::function<void()>& compose) {
    // What was composed goes out even if a later step throws: it is journaled already.
    struct Release {
        HttpClientManager& client;
        ~Release() {
            if (--client.togetherDepth > 0) return;
            // One write for the whole deal, so that a kill finds all of it on disk or none.
            Outbox::Get().Commit();
            for (Request& held : std::exchange(client.heldRequests, {})) client.Queue(held);
        }
    };
    ++togetherDepth;
    const Release release{*this};
    compose();
}

std::vector<Request> HttpClientManager::Hold(const Request& after, const std::function<void()>& compose) {
    if (after->journalId == 0) throw std::logic_error("Requests are held for one that is not journaled");
    struct Release {
        HttpClientManager& client;
        const std::int64_t outerAfter;
        ~Release() {
            --client.holdDepth;
            client.heldAfter = outerAfter;
        }
    };
    ++holdDepth;
    {
        const Release release{*this, std::exchange(heldAfter, after->journalId)};
        compose();
    }
    return std::exchange(withheldRequests, {});
}

void HttpClientManager::RetrySaving() {
    Outbox& outbox = Outbox::Get();
    if (!outbox.Commit()) {
        Services::GetFailures()->ShowCannotSaveDialog(outbox.LastFailure() == Outbox::WriteFailure::TooMuch);
        return;
    }
    SendWritten();
    // The other files that a full disk refused: the settings, which say who plays, and the goals' progress.
    const bool areSettingsSaved = SettingsStore::Save();
    if (!DbAdapter::SaveNow() || !areSettingsSaved) Services::GetFailures()->ShowCannotSaveDialog(false);
}

void HttpClientManager::Queue(const Request& request) {
    if (request->journalId == 0) return requestRunnable->AddRequest(request);
    unwritten.push_back(request);
    SendWritten();
}

void HttpClientManager::SendWritten() {
    // In order: one that is not on disk keeps those after it waiting.
    const Outbox& outbox = Outbox::Get();
    auto first = unwritten.begin();
    for (; first != unwritten.end() && outbox.IsOnDisk((*first)->journalId); ++first) {
        requestRunnable->AddRequest(*first);
    }
    unwritten.erase(unwritten.begin(), first);
}

void HttpClientManager::JournalRequest(RequestObject& request, const std::string& player) {
    const std::string base = Constants::SERVER_URL();
    if (!request.requestString.starts_with(base)) throw std::logic_error("A journaled request is not on the server");
    // Written before the request leaves, together with all that the frame has changed so far; within SendTogether
    // once the whole deal is journaled.
    const bool isWrittenAtOnce = togetherDepth == 0;
    request.journalId = Outbox::Get().Journal({.player = player,
                                               .command = request.command,
                                               .method = request.requestMethod,
                                               .address = request.requestString.substr(base.size()),
                                               .body = request.requestParams,
                                               .carries = request.carries,
                                               .settles = request.settles,
                                               .returns = request.returns,
                                               .after = holdDepth > 0 ? heldAfter : 0,
                                               .knownChange = DataManager::NewestChangeOf(player)},
                                              isWrittenAtOnce);
}

void HttpClientManager::SendJournaled(const Outbox::Entry& entry, const Request& request) {
    request->command = entry.command;
    request->requestMethod = entry.method;
    request->requestString = Constants::SERVER_URL() + entry.address;
    request->requestParams = entry.body;
    request->journalId = entry.id;
    request->isReplay = true;
    if (!request->CheckOnError()) request->onError += Bind(this, &OnErrorHandle);
    Queue(request);
}

void HttpClientManager::Download(const std::string& url, const std::string& path, bool isImportant,
                                 DownloadCompleted downloadCompleted, Action onFailed) {
    downloads->Add({url, path, isImportant, std::move(downloadCompleted), std::move(onFailed)});
}

void HttpClientManager::ExpectDownload(const std::string& url, const std::string& path) {
    downloads->Expect(url, path);
}

void HttpClientManager::Download() {
    const auto running = downloads;  // a callback may drop this client
    running->Update();
}

void HttpClientManager::SendLog(const std::exception& failure, const std::string& /*param*/,
                                const std::map<std::string, std::string>& customProperties) {
    if (std::this_thread::get_id() != MAIN_THREAD) {
        // Only the main thread may read the profile.
        RunOnMainThread(Unowned(
            [copy = std::runtime_error(failure.what()), customProperties] { SendLog(copy, {}, customProperties); }));
        return;
    }
    Services::GetFailures()->Notify(failure, DataManager::GetUserMainProperties(), customProperties);
}

bool HttpClientManager::CheckForInternetConnection() {
    return Connectivity::CheckForInternetConnection();
}

bool HttpClientManager::WaitForNetwork(std::chrono::milliseconds limit) {
    return NetworkThreads::WaitUntilIdle(limit);
}

bool HttpClientManager::HasDownloads() const {
    return !downloads->IsEmpty();
}

void HttpClientManager::Shutdown() {
    NetworkThreads::StopAll();
    ClearInstance();
}

void HttpClientManager::Get(const char* command, const Request& request) {
    Get(command, request, Parameters());
}

void HttpClientManager::Get(const char* command, const Request& request, const Parameters& parameters) {
    request->command = command;
    SendRequestAsync(request, parameters.text);
}

void HttpClientManager::Post(const char* command, const Request& request, const Parameters& parameters) {
    request->command = command;
    request->requestMethod = "POST";
    SendRequestAsync(request, parameters.text);
}

}  // namespace nestvale
