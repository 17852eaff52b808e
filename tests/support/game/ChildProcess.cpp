#include "support/game/ChildProcess.h"

#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nestvale::test {

pid_t SpawnThisTest(int itsChannel, const std::vector<std::string>& variables) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string program = "/proc/self/exe";
    std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    std::string brief = "--gtest_brief=1";
    char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};

    std::vector<std::string> added = variables;  // posix_spawn takes them unconst
    std::vector<char*> environment;
    for (std::string& variable : added) environment.push_back(variable.data());
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("GTEST_")) environment.push_back(*variable);
    }
    environment.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, itsChannel, STDIN_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &files, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? child : 0;
}

void SendLine(int channel, const Json& message) {
    const std::string line = message.dump() + "\n";
    send(channel, line.data(), line.size(), MSG_NOSIGNAL);
}

}  // namespace nestvale::test
