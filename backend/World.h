#pragma once

#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "backend/Content.h"
#include "backend/Records.h"
#include "backend/Refusal.h"
#include "backend/Store.h"

namespace backend {

/// Everything that one transaction works on, at one moment. Players and clubs are loaded once and handed out by
/// reference; changes to them reach the store only through `Save`.
class World {
public:
    World(const Content& content, Store& store, std::mt19937& random, Moment now)
        : content(content), store(store), random(random), now(now) {}

    Player* FindPlayer(Id id);
    Player& GetPlayer(Id id);
    Player& AddPlayer();

    Club* FindClub(Id id);
    Club& GetClub(Id id);
    Club& AddClub();
    void DeleteClub(Id id);

    void Save();

    /// One of a list that is not empty.
    template <typename List>
    const auto& Draw(const List& list) {
        return list.at(std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random));
    }
    bool Toss() { return std::bernoulli_distribution()(random); }

    const Content& content;
    Store& store;
    std::mt19937& random;
    const Moment now;

private:
    std::map<Id, Player> players;
    std::map<Id, Club> clubs;
};

/// The record with that id, or null.
template <typename Records>
auto* Find(Records& records, Id id) {
    const auto found = std::ranges::find_if(records, [id](const auto& record) { return record.id == id; });
    return found == records.end() ? nullptr : &*found;
}

/// The record with that id among a player's own. Another player's is refused like one that does not exist.
template <typename Records>
auto& Own(Records& records, Id id) {
    auto* record = Find(records, id);
    Require(record != nullptr, "not_yours");
    return *record;
}

template <typename Records>
void Erase(Records& records, Id id) {
    std::erase_if(records, [id](const auto& record) { return record.id == id; });
}

}  // namespace backend
