#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/LocalServer.h"
#include "engine/Clock.h"
#include "platform/Deployment.h"
#include "support/TempDataFolder.h"
#include "util/Json.h"

namespace nestvale::test {

/// What a TestServer keeps; a base, so that it is there before the server starts and after it has stopped.
class ServerLedger {
protected:
    TempDataFolder folder;
    mutable std::mutex mutex;
    std::condition_variable released;
    std::vector<backend::Exchange> exchanges;
    std::map<std::string, backend::ExchangeHook> beforeHooks, afterHooks;
    std::set<std::string> heldCommands;
    std::set<const backend::Exchange*> waiting;
    /// Of the delayed exchanges, when their answers go out: milliseconds on the clock.
    std::map<const backend::Exchange*, std::int64_t> delayedUntil;
    std::optional<std::uint32_t> delaySeed;
    /// While it stops, for good or to start again: nothing is held then.
    bool isStopping = false;
};

/// The real local server on the test's clock and a fixed seed. It notes every exchange, and can be made to misbehave.
/// Wherever a `command` is asked for, the end of a file's path does as well.
class TestServer : private ServerLedger, public backend::LocalServer {
public:
    explicit TestServer(std::shared_ptr<ManualClock> clock);
    ~TestServer();

    /// The settings of a game that plays on this server.
    Deployment GetDeployment() const;

    /// A player past the first run, at that level: the cage is clean, and the gift box lies in the inventory.
    backend::Id CreateReadyPlayer(int level = 1);

    /// The exchanges of that command, oldest first, with their `params`.
    std::vector<backend::Exchange> Sent(const std::string& command) const;
    /// The words of all commands, oldest first; and the paths of all files fetched.
    std::vector<std::string> Commands() const;
    std::vector<std::string> FetchedFiles() const;
    /// Begins these three lists anew.
    void ForgetExchanges();

    /// From now on the command is not applied and gets this answer.
    void Answer(const std::string& command, std::string answer, int status = 200);
    /// From now on the command is applied, and its answer changed on the way.
    void EditAnswer(const std::string& command, std::function<void(Json&)> edit);
    /// From now on the command is applied, but its answer waits for Behave. Frames go on meanwhile.
    void HoldAnswer(const std::string& command);
    /// Ends all three for that command.
    void Behave(const std::string& command);
    /// Restarts the server on its port and database, as between two requests. The answers held or delayed go out
    /// first; what the test has set up with the calls above holds on, and so do the lists of exchanges.
    void RestartServer();
    /// From now on some answers, commands and files alike, wait a while on the clock before they go out, so that
    /// later ones overtake them. Which ones and how long follows from the seed and the request, so that a run repeats.
    /// Frames go on meanwhile. Without a seed, every answer goes out at once again.
    void DelayAnswers(std::optional<std::uint32_t> seed);
    bool IsHolding() const;
    enum class Held { All, Commands };
    /// How many answers wait now, held or delayed; or only those of commands, not of files.
    int CountHeld(Held which = Held::All) const;

private:
    // These have one handler each, which is this class's; and a restart must first let the held answers go.
    using LocalServer::AfterExchange;
    using LocalServer::BeforeExchange;
    using LocalServer::Restart;

    void RunHook(const std::map<std::string, backend::ExchangeHook>& hooks, backend::Exchange& exchange) const;
    void NoteAndHold(const backend::Exchange& exchange);
    bool IsHeld(const backend::Exchange& exchange) const;
    /// Milliseconds; 0 for most requests.
    std::int64_t DrawDelay(const backend::Exchange& exchange) const;

    const std::shared_ptr<ManualClock> clock;
};

}  // namespace nestvale::test
