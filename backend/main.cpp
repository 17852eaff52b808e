/*
 * Runs the game server as a process until SIGINT or SIGTERM arrives. The options and the salt are
 * gathered first, then ServeUntilStopped keeps the server alive while the main thread waits. A
 * standard exception on the way becomes a message on stderr and a failing exit code.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "backend/LocalServer.h"

namespace {

std::filesystem::path InstalledContent() {
    // An executable at /opt/game/bin/server gives /opt/game/share/nestvale/content, so the
    // installed tree can be moved as a whole.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/nestvale/content";
}

/// Blocked before any thread starts, so that only `sigwait` sees them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void ServeUntilStopped(const backend::ServerOptions& options) {
    const sigset_t signals = BlockStopSignals();
    const backend::LocalServer server(options);
    fmt::print("Listening on {}\n", server.BaseAddress());
    // A piped stdout is fully buffered, so without this a reader waiting for the address would get
    // nothing while the process sits in sigwait.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&signals, &signal);
}

}  // namespace

int main(int argc, char** argv) try {
    backend::ServerOptions options{.contentFolder = InstalledContent()};
    CLI::App app("Nestvale's game server, for the games of one machine. The signing salt is read from NESTVALE_SALT.");
    app.add_option("--port", options.port, "The loopback port; any free one by default")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataFolder, "The folder of the database")->required();
    // The check runs on a value given on the command line, not on the default.
    app.add_option("--content-dir", options.contentFolder, "The served content")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    // Not an option: a command line can be read by every user of the machine.
    const char* salt = std::getenv("NESTVALE_SALT");
    if (!salt || !*salt) throw std::runtime_error("NESTVALE_SALT is not set");
    options.salt = salt;

    ServeUntilStopped(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "nestvale-server: {}\n", error.what());
    return EXIT_FAILURE;
}
