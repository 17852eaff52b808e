#pragma once

#include <memory>

#include "engine/Component.h"

namespace nestvale {

struct FriendData;

// SHELL
class FriendsTab final : public Component {
public:
    bool update = false;
    void UserRenamed(const std::string&) {}
    void AddFriend(const std::shared_ptr<FriendData>&) {}
};

}  // namespace nestvale
