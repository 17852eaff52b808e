#pragma once

#include <filesystem>

#include "engine/Host.h"
#include "platform/Deployment.h"

namespace nestvale {

/// How one run of the program is set up.
struct Settings {
    std::filesystem::path dataFolder;
    HostOptions window;
    /// What is left empty, Application fills in; without a `gameHost` it runs the local server.
    Deployment deployment;
};

}  // namespace nestvale
