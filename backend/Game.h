#pragma once

#include <functional>
#include <mutex>
#include <random>

#include "backend/Content.h"
#include "backend/LocalServer.h"
#include "backend/Store.h"

namespace backend {

class World;

/// The state behind the server, and the one way to it: a transaction at a time, from any thread.
class Game {
public:
    Game(const ServerOptions& options, const std::string& baseAddress);

    /// Changes to records count only when `work` saves them. Nothing counts when it throws.
    void Transact(const std::function<void(World&)>& work);

    const Content content;

private:
    std::mutex mutex;
    Store store;
    std::mt19937 random;
    std::function<Moment()> clock;
};

}  // namespace backend
