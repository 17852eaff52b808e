#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>

#include "backend/Content.h"
#include "backend/Records.h"
#include "backend/Refusal.h"
#include "backend/Store.h"

namespace backend {

/// The client reads coins and feathers as 32-bit whole numbers. It reads experience with 64 bits, but counts what it
/// has not reported yet in 32, and its level table is of 32-bit numbers too, so experience, a club's too, keeps to the
/// same range. A balance may go below zero, but not below this.
inline constexpr std::int64_t LEAST_BALANCE = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t MOST_BALANCE = std::numeric_limits<std::int32_t>::max();

/// Changes a balance by any amount, refusing a result that 64 bits cannot hold. Whether the client can read the
/// result is checked once the whole command is done.
inline void AddTo(std::int64_t& balance, std::int64_t amount) {
    if (__builtin_add_overflow(balance, amount, &balance)) throw OutOfRange();
}
inline void TakeFrom(std::int64_t& balance, std::int64_t amount) {
    if (__builtin_sub_overflow(balance, amount, &balance)) throw OutOfRange();
}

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

    /// Refuses a command that took a balance of a player or a club beyond what the client reads, or further beyond.
    /// One that was stored out of range, by an older server, may come back towards the range.
    void RequireReadableBalances() const;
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
    /// Coins, feathers and experience as they were loaded. Records added by this command have none, as if zero.
    std::map<Id, std::array<std::int64_t, 3>> loadedBalances;
    std::map<Id, std::int64_t> loadedClubExperience;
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
