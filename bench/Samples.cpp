/*
 * Runs a neighbouring program with its standard output sent to a file, and gathers the pairs of
 * name and value found there. Take reads the file only after the child has ended, and each run
 * overwrites the report of the last.
 */
#include "Samples.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Meter.h"
#include "engine/Device.h"

namespace bench {
namespace {

bool Run(std::vector<std::string> command, const std::filesystem::path& output) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command.at(0));
    std::vector<char*> arguments;
    // These pointers lead into the words of the command, which must stay unchanged until the child
    // is started. The null pointer after them marks the end of the list.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const bool started = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    // A child that did not start is not waited for. Status 0 means a normal exit with code 0, so a
    // crash fails too.
    return started && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Samples::Samples(std::vector<std::string> command) : command(std::move(command)) {}

void Samples::Take() {
    const std::filesystem::path output = nestvale::Device::GetDataFolder() / "report";
    const double start = Now();
    if (!Run(command, output)) throw std::runtime_error(fmt::format("\"{}\" failed", fmt::join(command, " ")));

    std::ifstream report(output);
    std::string name;
    for (double value = 0; report >> name >> value;) {
        figures[name].push_back(value);
        // Both moments come from the shared clock: started at 5000 and shown at 5800 makes a
        // launch of 800.
        if (name == "shown-at") figures["launch"].push_back(value - start);
    }
}

double Samples::operator[](const std::string& name) const {
    if (!figures.contains(name)) throw std::runtime_error("No run has reported " + name);
    return Median(figures.at(name));
}

}  // namespace bench
