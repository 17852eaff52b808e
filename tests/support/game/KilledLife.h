#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/LocalServer.h"
#include "engine/Clock.h"
#include "platform/Deployment.h"
#include "util/Json.h"

namespace nestvale::test {

class GameDriver;

// What the tests share that kill a whole game with SIGKILL and start it again on the same data folder: the parent
// starts this program again as a child for each life, and reads what the child reports over a channel.

using KillClock = std::chrono::steady_clock;

/// In real time, for a life to end or a start to reach the aviary.
inline constexpr std::chrono::seconds LONGEST_LIFE_SECONDS{120};

/// The next line from the child, if one comes before `until`.
std::optional<Json> ReceiveLine(int channel, std::string& pending, KillClock::time_point until);

/// Answers what a start asks, as a returning player would, until the aviary is on screen.
void AnswerTheStart(GameDriver& game);

/// The server's files in the data folder of a killed game, to read or arrange them between two lives.
backend::LocalServer OpenServer(const std::filesystem::path& folder);

/// A life's own server, in the data folder, on the game's manual clock, which starts at the system's now: so the parent
/// reads the server as of the moment that the screen showed last, however late a busy machine let the last request in.
/// A life's clock runs ahead of the system's while frames are stepped faster than real time, so a next life starts no
/// earlier than the newest moment that an earlier life's server has read: time on one device never runs back.
struct ClockedLife {
    ClockedLife(const std::filesystem::path& folder, std::string salt);

    /// Where a GameDriver on `clock` finds this server.
    Deployment GameDeployment() const;

    struct ServerMoments;
    const std::shared_ptr<ServerMoments> moments;
    const std::shared_ptr<ManualClock> clock;
    const std::string salt;
    backend::LocalServer server;
};

/// Starts this test again with `variables` added to the environment, and gives the lines that it sends until one of
/// them is the last, the child has gone or the time is up. The child is then ended.
std::vector<Json> LiveOnce(const std::vector<std::string>& variables, const std::function<bool(const Json&)>& isLast);
/// The first line of such a life, which ends it; throws, naming `life`, when the child says nothing.
Json LiveToFirstLine(const std::vector<std::string>& variables, const std::string& life);

/// A new, empty folder for a killed game, removed with all that its lives left in it.
class KilledGameFolder {
public:
    explicit KilledGameFolder(const std::string& prefix);
    ~KilledGameFolder();
    KilledGameFolder(const KilledGameFolder&) = delete;
    KilledGameFolder& operator=(const KilledGameFolder&) = delete;

    const std::filesystem::path& GetPath() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace nestvale::test
