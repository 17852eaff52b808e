#pragma once

#include <cstdint>

/// The limit on removing friends: the removal that reaches it begins a wait on the server's clock. Both the count and
/// the wait outlast a restart.
namespace nestvale::FriendRemovals {

/// Once the wait is over, this begins a new count.
bool MayRemove();
void Count();
/// 0 when there is no wait.
std::int64_t GetSecondsToWait();

}  // namespace nestvale::FriendRemovals
