#pragma once

#include <memory>
#include <string>

#include "engine/Callback.h"

namespace nestvale {

struct FriendData;

/// Makes that player a friend, behind the loading screen, unless the list is full. `onAdded` runs once the new friend
/// is in the list and counted for the goals.
void AddNeighbor(const std::string& userId, Callback<const std::shared_ptr<FriendData>&> onAdded);

}  // namespace nestvale
