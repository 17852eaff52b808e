/*
 * Plays a game in child processes that share one data folder, and reads the JSON lines that each
 * sends before it is ended. LiveOnce owns the channel and the child, and gathers lines until its
 * caller, the child's end or one deadline for the whole life stops it. ClockedLife is the server
 * of a life: its manual clock starts from the second that ServerMoments left in the folder, so
 * successive lives must be given the same folder.
 */
#include "support/game/KilledLife.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/Resources.h"
#include "shell/dialog/LayoutManager.h"
#include "support/game/ChildProcess.h"
#include "support/game/GameDriver.h"

namespace nestvale::test {

// Bytes after the newline stay in `pending` for the next call, so a channel needs the same string
// each time. A complete line already there is returned even when the time is up. A passed
// deadline, a closed channel and a failed read all give none.
std::optional<Json> ReceiveLine(int channel, std::string& pending, KillClock::time_point until) {
    for (;;) {
        if (const std::size_t end = pending.find('\n'); end != std::string::npos) {
            const Json line = Json::parse(pending.substr(0, end));
            pending.erase(0, end + 1);
            return line;
        }
        // Worked out anew on each round, so that a line arriving in pieces cannot stretch the
        // wait. Less than a millisecond left rounds to 0 and counts as none.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - KillClock::now()).count();
        pollfd wanted{.fd = channel, .events = POLLIN};
        if (left <= 0 || poll(&wanted, 1, static_cast<int>(left)) <= 0) return std::nullopt;
        char buffer[4096];
        const ssize_t size = read(channel, buffer, sizeof buffer);
        if (size <= 0) return std::nullopt;
        pending.append(buffer, static_cast<std::size_t>(size));
    }
}

void AnswerTheStart(GameDriver& game) {
    // Each round answers one dialog or ends the start, so a fourth question makes it throw. The
    // two known dialogs are looked for before the aviary, as they may lie over it.
    for (int question = 0; question < 4; ++question) {
        game.WaitUntil([&] { return GameDriver::IsAviaryOnScreen() || !game.OpenDialogs().empty(); }, 60);
        if (game.IsOpen(LayoutManager::AGE_DIALOG)) {
            game.Type("Age Dialog/Age", "31");
            game.Tap("Female");
            game.Tap("Age Dialog/Ok");
        } else if (game.IsOpen(LayoutManager::ALERT_DIALOG) && game.Shows("Restore Game")) {
            game.Tap("Alert Dialog/Ok");
        } else if (GameDriver::IsAviaryOnScreen()) {
            return game.Settle();
        } else {
            throw std::runtime_error("The start stopped at " + game.Texts(game.OpenDialogs().front()).front());
        }
    }
    throw std::runtime_error("The start asked too many questions");
}

backend::LocalServer OpenServer(const std::filesystem::path& folder) {
    return backend::LocalServer({.dataFolder = folder / "server",
                                 .contentFolder = Resources::GetShareFolder() / "content",
                                 .salt = "unused for reading"});
}

/// The newest second that a life's server has read, kept beside the server's files, where a killed life leaves it.
struct ClockedLife::ServerMoments {
    explicit ServerMoments(const std::filesystem::path& folder) : file(folder / "newest-server-second") {
        std::ifstream in(file);
        in >> newest;
    }

    /// The first millisecond of a life: the system's now, or after the newest second that an earlier life's server
    /// read.
    std::int64_t FirstMillisecond() const {
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // The file holds whole seconds, so the earlier clock may have stood anywhere within the
        // last one: after 1700, this life starts at 1,701,000 ms or later. Without a file `newest`
        // is 0, and the system's time wins.
        return std::max(now, (newest + 1) * 1000);
    }

    std::int64_t Read(const ManualClock& clock) {
        const std::int64_t second = clock.UtcSeconds();
        const std::lock_guard lock(mutex);
        // The clock was read before the lock, so a caller may come here with an older second than
        // another has stored; it must not set `newest` back.
        if (second > newest) {
            newest = second;
            // Written aside and renamed, so that a kill leaves the old second or the new one, never half of one.
            const std::filesystem::path written = file.string() + ".new";
            std::ofstream(written, std::ios::trunc) << newest;
            std::error_code ignored;
            std::filesystem::rename(written, file, ignored);
        }
        return second;
    }

    const std::filesystem::path file;
    std::mutex mutex;
    std::int64_t newest = 0;
};

// The server is built last, because its options use the other three members. The parameter `salt`
// has been moved from by then, hence `this->salt`. The clock function holds its own shared
// pointers, not `this`.
ClockedLife::ClockedLife(const std::filesystem::path& folder, std::string salt)
    : moments(std::make_shared<ServerMoments>(folder)),
      clock(std::make_shared<ManualClock>(moments->FirstMillisecond())),
      salt(std::move(salt)),
      server({.dataFolder = folder / "server",
              .contentFolder = Resources::GetShareFolder() / "content",
              .salt = this->salt,
              .clock = [moments = moments, clock = clock] { return moments->Read(*clock); }}) {}

Deployment ClockedLife::GameDeployment() const {
    return {.gameHost = server.BaseAddress(), .signingSalt = salt};
}

std::vector<Json> LiveOnce(const std::vector<std::string>& variables, const std::function<bool(const Json&)>& isLast) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("No channel to the game");
    std::vector<Json> lines;
    {
        ChildProcess child(ends[1], variables);
        // With this copy open, the channel would not end when the child does, and the loop would
        // wait out the deadline.
        close(ends[1]);
        std::string pending;
        const auto until = KillClock::now() + LONGEST_LIFE_SECONDS;
        while (std::optional<Json> line = ReceiveLine(ends[0], pending, until)) {
            lines.push_back(std::move(*line));
            if (isLast(lines.back())) break;
        }
    }
    close(ends[0]);
    return lines;
}

Json LiveToFirstLine(const std::vector<std::string>& variables, const std::string& life) {
    const std::vector<Json> lines = LiveOnce(variables, [](const Json&) { return true; });
    if (lines.empty()) throw std::runtime_error("The game said nothing in " + life);
    return lines.front();
}

KilledGameFolder::KilledGameFolder(const std::string& prefix) {
    // mkdtemp writes the name that it chose over the X's, so the string must be writable and is
    // the path only afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / (prefix + "-XXXXXX");
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a folder for the game");
    path = pattern;
}

KilledGameFolder::~KilledGameFolder() {
    // Without an error code remove_all could throw, and a throw out of a destructor ends the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace nestvale::test
