#include "support/game/KilledLife.h"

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

std::optional<Json> ReceiveLine(int channel, std::string& pending, KillClock::time_point until) {
    for (;;) {
        if (const std::size_t end = pending.find('\n'); end != std::string::npos) {
            const Json line = Json::parse(pending.substr(0, end));
            pending.erase(0, end + 1);
            return line;
        }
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

ClockedLife::ClockedLife(const std::filesystem::path& folder, std::string salt)
    : clock(std::make_shared<ManualClock>(
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
              .count())),
      salt(std::move(salt)),
      server({.dataFolder = folder / "server",
              .contentFolder = Resources::GetShareFolder() / "content",
              .salt = this->salt,
              .clock = [clock = clock] { return clock->UtcSeconds(); }}) {}

Deployment ClockedLife::GameDeployment() const {
    return {.gameHost = server.BaseAddress(), .signingSalt = salt};
}

std::vector<Json> LiveOnce(const std::vector<std::string>& variables, const std::function<bool(const Json&)>& isLast) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("No channel to the game");
    std::vector<Json> lines;
    {
        ChildProcess child(ends[1], variables);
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
    std::string pattern = std::filesystem::temp_directory_path() / (prefix + "-XXXXXX");
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a folder for the game");
    path = pattern;
}

KilledGameFolder::~KilledGameFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace nestvale::test
