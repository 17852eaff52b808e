#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/Layout.h"
#include "screens/shop/ProfileTab.h"
#include "screens/social/FriendsTab.h"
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
    void OnAdded() override {
        profileTabScript = ui::Layout::Instantiate("shop/profile_tab.xml", GetObject())->AddComponent<ProfileTab>();
        friendsTabScript = GetObject().AddComponent<FriendsTab>();
    }
};

}  // namespace nestvale
