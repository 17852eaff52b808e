/*
 * Holds the players and clubs that one command works on, reading each from the store when it is
 * first asked for. Loading a record also notes its balances, and `RequireReadableBalances`
 * compares those notes with the balances at the end. That check has to run before `Save`, which
 * writes without checking. Deleting a club goes to the store at once instead of waiting for
 * `Save`.
 */
#include "backend/World.h"

namespace backend {
namespace {

template <typename Record>
Record* FindOrLoad(std::map<Id, Record>& loaded, Store& store, std::optional<Record> (Store::*load)(Id), Id id) {
    // A second request gets the same object with its unsaved changes, not a fresh copy from the
    // store.
    if (const auto found = loaded.find(id); found != loaded.end()) return &found->second;
    auto record = (store.*load)(id);
    return record ? &loaded.emplace(id, std::move(*record)).first->second : nullptr;
}

using Balances = std::array<std::int64_t, 3>;

Balances BalancesOf(const Player& player) {
    return {player.coins, player.feathers, player.experience};
}

void RequireReadable(std::int64_t before, std::int64_t after) {
    // Out of range is refused only when the balance moved outwards: 2147483640 to 2147483648
    // throws, while 2147483650 to 2147483648 passes.
    if ((after > MOST_BALANCE && after > before) || (after < LEAST_BALANCE && after < before)) throw OutOfRange();
}

template <typename Record>
Record& Add(std::map<Id, Record>& loaded, Id id) {
    return loaded.emplace(id, Record{.id = id}).first->second;
}

}  // namespace

Player* World::FindPlayer(Id id) {
    const bool isLoaded = players.contains(id);
    Player* player = FindOrLoad(players, store, &Store::LoadPlayer, id);
    // A player made by `AddPlayer` is already in the map, so it gets no entry here and is later
    // measured from zero.
    if (player && !isLoaded) loadedBalances.emplace(id, BalancesOf(*player));
    return player;
}

Player& World::GetPlayer(Id id) {
    Player* player = FindPlayer(id);
    Require(player != nullptr, "no_user");
    return *player;
}

Player& World::AddPlayer() {
    return Add(players, store.NewId());
}

Club* World::FindClub(Id id) {
    const bool isLoaded = clubs.contains(id);
    Club* club = FindOrLoad(clubs, store, &Store::LoadClub, id);
    if (club && !isLoaded) loadedClubExperience.emplace(id, club->experience);
    return club;
}

Club& World::GetClub(Id id) {
    Club* club = FindClub(id);
    Require(club != nullptr, "no_clan");
    return *club;
}

Club& World::AddClub() {
    return Add(clubs, store.NewId());
}

void World::DeleteClub(Id id) {
    // Without this, `Save` would write the deleted club back. References to the club end here.
    clubs.erase(id);
    store.DeleteClub(id);
}

void World::RequireReadableBalances() const {
    for (const auto& [id, player] : players) {
        const auto loaded = loadedBalances.find(id);
        const Balances before = loaded == loadedBalances.end() ? Balances{} : loaded->second;
        const Balances after = BalancesOf(player);
        for (std::size_t balance = 0; balance < after.size(); ++balance)
            RequireReadable(before.at(balance), after.at(balance));
    }
    for (const auto& [id, club] : clubs) {
        const auto loaded = loadedClubExperience.find(id);
        RequireReadable(loaded == loadedClubExperience.end() ? 0 : loaded->second, club.experience);
    }
}

void World::Save() {
    for (const auto& [id, player] : players) store.Save(player);
    for (const auto& [id, club] : clubs) store.Save(club);
}

}  // namespace backend
