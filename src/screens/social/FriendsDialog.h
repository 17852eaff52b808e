#pragma once

#include <string>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class CommunityTab;
class FriendsTab;
class ProfileTab;

/// The dialog of the player's profile, the friends and the community. It only switches between its three tabs.
class FriendsDialog final : public Dialog {
public:
    enum FriendMode { profile, friends, community };

    static inline Ref<FriendsDialog> instance;

    FriendMode CurrentMode = profile;
    Ref<ProfileTab> profileTabScript;
    Ref<FriendsTab> friendsTabScript;
    Ref<CommunityTab> communityTabScript;

    void ProfileTabSelected();
    void FriendTabSelected();
    /// Searches for that name; without one, it lists players at random.
    void CommunityTabSelected(const std::string& friendName = {});

    /// Takes the taps from the HUD, unless the dialog is closed.
    void EnableTouches();

private:
    void OnAdded() override;
    void ShowTab(FriendMode mode, const Ref<GameObject>& tab, ui::Toggle& toggle);

    Ref<GameObject> profileTab, friendsTab, communityTab;
    /// None until the first selection.
    Ref<GameObject> currentTab;
    Ref<ui::Toggle> profileToggle, friendsToggle, communityToggle;
};

}  // namespace nestvale
