#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/Exchange.h"
#include "backend/Records.h"

namespace backend {

struct ServerOptions {
    /// Holds the database; made when missing.
    std::filesystem::path dataFolder;
    /// Holds the JSON content and, under "files", everything that is served as it is.
    std::filesystem::path contentFolder;
    /// 0 takes any free port.
    int port = 0;
    std::string salt;
    /// The system clock when empty. Called on the server's threads.
    std::function<Moment()> clock;
    /// Unpredictable when empty.
    std::optional<std::uint32_t> seed;
    /// The most changing commands of one player's that are applied in a day of the server's clock, which begins at
    /// midnight UTC; more are refused. A game sends one for each thing that the player does, or a few, and at a start
    /// those that it never saw answered, never more than 1,000: this is more than one a second all day long, from all
    /// of the player's devices together. So what the server keeps of a player grows by at most this much a day.
    int changesPerDay = 100'000;
};

/// The game server, on a loopback port. It listens from construction (which throws if it cannot) to destruction.
///
/// Every member may be called from any thread. Those that name an unknown player, club or catalogue id throw.
class LocalServer {
public:
    explicit LocalServer(ServerOptions options);
    ~LocalServer();

    int Port() const;
    /// "http://127.0.0.1:<port>", without a closing slash.
    std::string BaseAddress() const;

    /// Sees each request before it is applied. Setting `status` (with `answer`) or `drop` keeps it from being applied.
    void BeforeExchange(ExchangeHook hook);
    /// Sees each request with its answer, and may replace or drop that answer.
    void AfterExchange(ExchangeHook hook);
    /// Stops, once the requests that it is answering have their answers, and listens again on the same port and
    /// database with the same hooks, as a server that restarts between two requests. Requests that come meanwhile find
    /// no server. No other member may be called meanwhile.
    void Restart();

    /// The human players, oldest first.
    std::vector<Id> PlayerIds();
    Player ReadPlayer(Id player);
    Club ReadClub(Id club);
    int LevelOf(Id player);

    /// A new player as a first start would make one, bound to no device.
    Id CreatePlayer();
    /// Changes a stored player, for example the balances or a cage's `dirtyAt`.
    void EditPlayer(Id player, const std::function<void(Player&)>& edit);
    /// Changes a stored club; a member added here must also name the club as theirs.
    void EditClub(Id club, const std::function<void(Club&)>& edit);
    /// Gives the player the experience at which `level` begins.
    void SetLevel(Id player, int level);

    // These are free of charge and return the new id. Cage 0 stands for the first cage.
    Id AddCage(Id player);
    Id AddBird(Id player, Id kind, Gender gender, Stage stage = Stage::Adult, Place place = Place::Cage, Id cage = 0);
    Id AddItem(Id player, Id kind, Place place = Place::Cage, Id cage = 0);
    /// The gift waits in the player's gift box, or for the box that the player is promised.
    Id AddGift(Id player, const std::string& type, Id good, Seconds ripensIn = 0);

private:
    struct Internals;
    std::unique_ptr<Internals> internals;
};

}  // namespace backend
