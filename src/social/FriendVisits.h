#pragma once

#include <string>

/// Which friends the player has been to in the last half day. A visit is stored as its day of the year and its hour on
/// the player's wall clock: "153-20".
namespace nestvale::FriendVisits {

/// An earlier visit that still counts stays as it is.
void Note(const std::string& friendId);
/// Forgets a visit that no longer does.
bool StillCounts(const std::string& friendId);

}  // namespace nestvale::FriendVisits
