#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "util/Json.h"

namespace nestvale::test {

/// This very program, started again for the running test alone, with `variables` ("NAME=value") added to the
/// environment and `itsChannel` as its standard input. The parent's gtest settings are not passed on. Its temp folder
/// is one that the parent made for it and removes, with all in it, once the child has ended: a killed child runs no
/// destructor, so it could not clean up after itself.
class ChildProcess {
public:
    /// Throws if it cannot start.
    ChildProcess(int itsChannel, const std::vector<std::string>& variables);
    /// Kills it, unless it has ended already.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Ends it with SIGKILL and waits for it.
    void Kill();
    /// Waits until it ends by itself.
    void Wait();

private:
    std::filesystem::path tempFolder;
    pid_t pid = 0;
};

/// Writes `message` as one line; a channel whose other side has gone is left quietly.
void SendLine(int channel, const Json& message);

}  // namespace nestvale::test
