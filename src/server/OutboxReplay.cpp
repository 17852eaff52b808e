#include "server/OutboxReplay.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "server/HttpClientManager.h"
#include "server/MaskSecrets.h"
#include "server/Outbox.h"
#include "util/SceneLoop.h"
#include "util/services/Services.h"

namespace nestvale {
namespace {

/// Main thread only.
std::vector<SettledAtStart> settledAtStart;

/// The keys of an answer's lists of things that another request had settled first.
constexpr std::string_view SETTLED_LIST_PREFIX = "settled_";

void NoteSettled(SettledAtStart settled) {
    RunOnMainThread(Unowned([settled = std::move(settled)] { settledAtStart.push_back(settled); }));
}

/// Notes what the server says of the entry's thing, on the network's thread.
void ObserveSettlement(const Outbox::Entry& entry, RequestObject& request) {
    const SettledAtStart settled{.player = entry.player, .command = entry.command, .returns = entry.returns};
    request.onRefused += Unowned([settled](const std::string& reason) {
        if (reason.empty()) return;
        SettledAtStart refused = settled;
        refused.word = reason;
        NoteSettled(std::move(refused));
    });
    request.onSuccess += Unowned([settled](const Json& answer) {
        if (!answer.is_object()) return;
        for (const auto& [key, list] : answer.items()) {
            if (!key.starts_with(SETTLED_LIST_PREFIX) || !list.is_array() || list.empty()) continue;
            SettledAtStart named = settled;
            named.word = key;
            NoteSettled(std::move(named));
        }
    });
}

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
        const Request request = Observe();
        ObserveSettlement(entry, *request);
        HttpClientManager::GetInstance().SendJournaled(entry, request);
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
    settledAtStart.clear();
    std::make_shared<Replay>(std::move(onDone))->Next();
}

std::vector<SettledAtStart> TakeSettledAtStart(const std::string& player) {
    std::vector<SettledAtStart> taken, others;
    for (SettledAtStart& settled : settledAtStart)
        (settled.player == player ? taken : others).push_back(std::move(settled));
    settledAtStart = std::move(others);
    return taken;
}

}  // namespace nestvale
