#include "backend/World.h"

namespace backend {
namespace {

template <typename Record>
Record* FindOrLoad(std::map<Id, Record>& loaded, Store& store, std::optional<Record> (Store::*load)(Id), Id id) {
    if (const auto found = loaded.find(id); found != loaded.end()) return &found->second;
    auto record = (store.*load)(id);
    return record ? &loaded.emplace(id, std::move(*record)).first->second : nullptr;
}

template <typename Record>
Record& Add(std::map<Id, Record>& loaded, Id id) {
    return loaded.emplace(id, Record{.id = id}).first->second;
}

}  // namespace

Player* World::FindPlayer(Id id) {
    return FindOrLoad(players, store, &Store::LoadPlayer, id);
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
    return FindOrLoad(clubs, store, &Store::LoadClub, id);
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
    clubs.erase(id);
    store.DeleteClub(id);
}

void World::Save() {
    for (const auto& [id, player] : players) store.Save(player);
    for (const auto& [id, club] : clubs) store.Save(club);
}

}  // namespace backend
