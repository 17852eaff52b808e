#pragma once

#include "backend/World.h"

// Records as the client reads them, at the world's moment.
namespace backend {

inline int Flag(bool value) {
    return value ? 1 : 0;
}
inline Seconds SecondsUntil(const World& world, Moment moment) {
    return std::max<Seconds>(0, moment - world.now);
}

Json LookView(const Look& look);
Json BirdView(const World& world, const Bird& bird);
Json ItemView(const World& world, const Item& item);
/// The fields of an answer that hands a good over: its record and its pack.
Json Delivery(const World& world, const Bird& bird);
Json Delivery(const World& world, const Item& item);

Json CageSummary(const World& world, const Player& owner, const Cage& cage);
Json CageView(const World& world, const Player& viewer, const Player& owner, const Cage& cage);
/// The summaries of all the owner's cages, with `leader` first.
Json CageSummaries(const World& world, const Player& owner, const Cage& leader);

/// Another player, in a list of friends or of the community.
Json PlayerView(World& world, const Player& player);
Json BalancesView(const Player& player);

}  // namespace backend
