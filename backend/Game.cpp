/*
 * Owns the server's state and runs work on it under one mutex, inside a store transaction, filling
 * a database without players at the start.
 */
#include "backend/Game.h"

#include <ctime>

#include "backend/Population.h"

namespace backend {

Game::Game(const ServerOptions& options, const std::string& baseAddress)
    : content(options.contentFolder, baseAddress),
      store(std::filesystem::absolute(options.dataFolder) / "server.sqlite"),
      random(options.seed ? *options.seed : std::random_device()()),
      clock(options.clock ? options.clock : [] { return Moment{std::time(nullptr)}; }) {
    Transact([](World& world) {
        if (world.store.HasPlayers()) return;
        Populate(world);
        world.Save();
    });
}

void Game::Transact(const std::function<void(World&)>& work) {
    const std::lock_guard lock(mutex);
    // The clock is read once, so all of the work sees the same time. It must not call Transact
    // again, as the mutex is not recursive.
    World world(content, store, random, clock());
    store.Transact([&] { work(world); });
}

}  // namespace backend
