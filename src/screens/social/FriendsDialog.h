#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class CommunityTab;
class FriendsTab;
class ProfileTab;

// SHELL
class FriendsDialog final : public Dialog {
public:
    void FriendTabSelected() {}
    Ref<ProfileTab> profileTabScript;
    Ref<FriendsTab> friendsTabScript;
    Ref<CommunityTab> communityTabScript;
};

}  // namespace nestvale
