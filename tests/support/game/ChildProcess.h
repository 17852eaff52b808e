#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "util/Json.h"

namespace nestvale::test {

/// Starts this very program again for the running test alone, with `variables` ("NAME=value") added to the
/// environment and `itsChannel` as its standard input. The parent's gtest settings are not passed on. 0 if it
/// cannot start.
pid_t SpawnThisTest(int itsChannel, const std::vector<std::string>& variables);

/// Writes `message` as one line; a channel whose other side has gone is left quietly.
void SendLine(int channel, const Json& message);

}  // namespace nestvale::test
