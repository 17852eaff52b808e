#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Fwd.h"
#include "screens/shop/ProfileTab.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class CommunityTab;
class FriendsTab;

// SHELL
class FriendsDialog final : public Dialog {
public:
    void FriendTabSelected() {}
    Ref<ProfileTab> profileTabScript;
    Ref<FriendsTab> friendsTabScript;
    Ref<CommunityTab> communityTabScript;

private:
    void OnAdded() override { profileTabScript = GetObject().AddComponent<ProfileTab>(); }
};

}  // namespace nestvale
