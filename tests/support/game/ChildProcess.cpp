/*
 * Starts the running test's own program again, filtered to the same test, with a socket as its
 * standard input and a temporary folder of its own. Kill or Wait reaps the child and then deletes
 * that folder, and the destructor kills whatever is left. SendLine writes one JSON message per
 * line to such a channel.
 */
#include "support/game/ChildProcess.h"

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace nestvale::test {
namespace {

constexpr std::string_view TEMP_VARIABLE = "TMPDIR=";

std::filesystem::path MakeTempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "nestvale-child-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    return pattern;
}

}  // namespace

ChildProcess::ChildProcess(int itsChannel, const std::vector<std::string>& variables) : tempFolder(MakeTempFolder()) {
    // Null outside a running test, so construct this only within one.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string program = "/proc/self/exe";
    std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    std::string brief = "--gtest_brief=1";
    char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};

    std::vector<std::string> added = variables;  // posix_spawn takes them unconst
    added.push_back(std::string(TEMP_VARIABLE) + tempFolder.string());
    std::vector<char*> environment;
    // Takes pointers into `added`, which must not grow after this.
    for (std::string& variable : added) environment.push_back(variable.data());
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name(*variable);
        // Inherited GTEST_ settings, such as sharding or a report file, would otherwise change
        // what the child runs or writes.
        if (!name.starts_with("GTEST_") && !name.starts_with(TEMP_VARIABLE)) environment.push_back(*variable);
    }
    environment.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, itsChannel, STDIN_FILENO);
    // Comes after the dup2, as the actions run in order and this one closes the channel's original
    // descriptor too.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    const int error = posix_spawn(&pid, program.c_str(), &files, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        // A constructor that throws gets no destructor call, so the folder is removed here.
        pid = 0;
        std::error_code ignored;
        std::filesystem::remove_all(tempFolder, ignored);
        throw std::runtime_error(fmt::format("Cannot start the test's own program again: {}", std::strerror(error)));
    }
}

ChildProcess::~ChildProcess() {
    Kill();
}

void ChildProcess::Kill() {
    if (pid > 0) kill(pid, SIGKILL);
    Wait();
}

void ChildProcess::Wait() {
    // Zeroing the pid makes a second call harmless and keeps Kill from signalling a reused pid.
    if (pid > 0) waitpid(std::exchange(pid, 0), nullptr, 0);
    std::error_code ignored;
    if (!tempFolder.empty()) std::filesystem::remove_all(std::exchange(tempFolder, {}), ignored);
}

void SendLine(int channel, const Json& message) {
    // dump escapes line breaks inside strings, so the only one is the terminator.
    const std::string line = message.dump() + "\n";
    // With MSG_NOSIGNAL, a child that has gone does not bring down the sender with SIGPIPE.
    send(channel, line.data(), line.size(), MSG_NOSIGNAL);
}

}  // namespace nestvale::test
