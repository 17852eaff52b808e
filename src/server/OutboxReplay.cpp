#include "server/OutboxReplay.h"

#include <algorithm>
#include <memory>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "server/HttpClientManager.h"
#include "server/MaskSecrets.h"
#include "server/Outbox.h"
#include "util/SceneLoop.h"
#include "util/services/Services.h"

namespace nestvale {
namespace {

class Replay : public std::enable_shared_from_this<Replay> {
public:
    explicit Replay(Action onDone) : onDone(std::move(onDone)) {}

    void Next() {
        Outbox& outbox = Outbox::Get();
        DropExpired(outbox);
        if (!outbox.Entries().empty()) return Send(outbox.Entries().front());

        const std::vector<std::string> owing = outbox.PlayersWithPending();
        if (owing.empty()) {
            outbox.Commit();
            return onDone();
        }
        const Request request = Observe();
        HttpClientManager::GetInstance().SyncPendingOf(owing.front(), request);
        waitingFor = request->journalId;
    }

private:
    static void DropExpired(Outbox& outbox) {
        // The server forgets a request once it is as old as the window, counted from when it applied it, which came
        // after the entry was journaled.
        const std::int64_t forgotten = Clock::Current()->UtcSeconds() - Outbox::REPEAT_WINDOW_SECONDS;
        std::vector<std::int64_t> expired;
        for (const Outbox::Entry& entry : outbox.Entries()) {
            if (entry.sentAt > forgotten) continue;
            Log::Warning("An unanswered {} of player {} is too old to be sent again, and is dropped: {}", entry.command,
                         entry.player, MaskSecrets(entry.address));
            expired.push_back(entry.id);
        }
        for (const std::int64_t id : expired) outbox.Drop(id);
    }

    void Send(const Outbox::Entry& entry) {
        waitingFor = entry.id;
        HttpClientManager::GetInstance().SendJournaled(entry, Observe());
    }

    /// A request whose end, whatever it is, comes back here on the main thread. Its own handlers keep a refusal from
    /// showing the alert: a refusal settles the entry like any readable answer, and may be what the player's other
    /// device has brought about.
    Request Observe() {
        const Request request = NewRequest();
        request->onError += Unowned([](const std::string&) {});
        request->onRefused += Unowned([](const std::string&) {});
        request->onCompleted +=
            Unowned([self = shared_from_this()](bool) { RunOnMainThread(Unowned([self] { self->OnEnded(); })); });
        return request;
    }

    /// After the step that settles the entry, which its answer posted first.
    void OnEnded() {
        const auto& entries = Outbox::Get().Entries();
        if (std::ranges::find(entries, waitingFor, &Outbox::Entry::id) == entries.end()) return Next();
        Log::Error("An unanswered request could not be sent again; the start waits for the next");
        Services::GetFailures()->ShowFailureAlert();
    }

    const Action onDone;
    std::int64_t waitingFor = 0;
};

}  // namespace

void SendUnanswered(Action onDone) {
    std::make_shared<Replay>(std::move(onDone))->Next();
}

}  // namespace nestvale
