#pragma once

#include <memory>

#include "app/Settings.h"

namespace backend {
class LocalServer;
}

namespace nestvale {

/// The game, wired up on a host: its data folder, its server and its two scenes. The host's next frame begins the
/// start-up. Destroying it saves what is unsaved and leaves nothing of the game behind, so that another can follow in
/// the same process.
class Application {
public:
    /// Throws, with a message of one line, when the settings cannot work. The host must outlive it.
    Application(Host& host, Settings settings);
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The game's own server, when it plays on none other; null otherwise.
    backend::LocalServer* GetLocalServer() const { return localServer.get(); }

private:
    std::unique_ptr<backend::LocalServer> localServer;
};

}  // namespace nestvale
