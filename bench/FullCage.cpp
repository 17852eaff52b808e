/*
 * Fills a player's first cage through a local server, and later checks that the game shows it.
 * CreateFullCagePlayer runs its server only for the length of the call, so the game meets the
 * player through what was stored in the data folder. CheckFullCage reads the game's singletons and
 * needs a game that has already loaded the cage.
 */
#include "FullCage.h"

#include <stdexcept>

#include <fmt/format.h>

#include "backend/LocalServer.h"
#include "data/DataManager.h"
#include "engine/Resources.h"
#include "shell/input/InputController.h"

namespace bench {
namespace {

using namespace nestvale;

constexpr int LEVEL = 50;
constexpr int SKELETAL_SPECIES = 8;
constexpr int KINDS_PER_SPECIES = 3;
constexpr backend::Id ITEM_KINDS[] = {301, 302, 303, 304, 305, 321, 322, 323, 341, 342, 343, 361, 381, 382,
                                      391, 392, 393, 419, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510,
                                      511, 512, 513, 514, 515, 516, 517, 518, 519, 520, 521, 522};

// The tens give the species, the units the kind within it. The species changes with every bird,
// the kind after each round of eight: 0 gives 11, 7 gives 81, 8 gives 12, and 24 gives 11 again.
backend::Id GetBirdKind(int index) {
    return 10 * (1 + index % SKELETAL_SPECIES) + 1 + index / SKELETAL_SPECIES % KINDS_PER_SPECIES;
}

/// In rows all over the cage, so that none is partly off the screen. The server's frame is 800 x 480.
void SpreadItems(backend::Player& player) {
    constexpr int COLUMNS = 10;
    for (int place = 0; backend::Item & item : player.items) {
        // The last of the 40 items, place 39, lands at x 650 and y 290.
        item.position = fmt::format("dir:1,x:{},y:{},onOff:false,flip:1,zoom:0", 20 + place % COLUMNS * 70,
                                    50 + place / COLUMNS * 80);
        ++place;
    }
}

}  // namespace

backend::Id CreateFullCagePlayer(const std::filesystem::path& dataFolder, int birds) {
    backend::LocalServer server({.dataFolder = dataFolder / "server",
                                 .contentFolder = Resources::GetShareFolder() / "content",
                                 .salt = "no request is signed with this",
                                 .seed = 1});
    const backend::Id id = server.CreatePlayer();
    server.SetLevel(id, LEVEL);
    // Whatever CreatePlayer handed out goes first, or the exact count of birds in CheckFullCage
    // would not hold.
    server.EditPlayer(id, [](backend::Player& player) {
        player.birds.clear();
        player.items.clear();
        player.cages.front().dirtyAt = 0;
    });
    for (int bird = 0; bird < birds; ++bird) server.AddBird(id, GetBirdKind(bird), backend::Gender(bird % 2));
    for (const backend::Id kind : ITEM_KINDS) server.AddItem(id, kind);
    server.EditPlayer(id, &SpreadItems);

    // SwitchAndRestart needs this second cage as the place to switch to.
    const backend::Id secondCage = server.AddCage(id);
    server.AddBird(id, GetBirdKind(0), backend::Gender::Male, backend::Stage::Adult, backend::Place::Cage, secondCage);
    return id;
}

void CheckFullCage(int birds) {
    const DataManager& manager = DataManager::GetInstanse();
    // The birds must match exactly, so the second cage's bird would fail the check if it appeared
    // here too. Items may exceed the list.
    const bool isFull = std::ssize(manager.birdObjects) == birds &&
                        manager.itemObjects.size() >= std::size(ITEM_KINDS) && !manager.dirts.empty();
    if (!isFull) throw std::runtime_error("The cage is not full");
    if (InputController::GetInstance().GetFirstOpenDialog()) throw std::runtime_error("A dialog covers the cage");
}

}  // namespace bench
