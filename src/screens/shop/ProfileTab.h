#pragma once

#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

class SocialButtons;

/// The player's own page of the friends dialog: name, level, the way to a new name, and the sign-in buttons. It goes on
/// the root of shop/profile_tab.xml.
class ProfileTab final : public Component {
public:
    Ref<ui::Label> userName;

    /// For when the tab is selected.
    void UpdateProfile();
    /// Gives the taps to the open friends dialog alone.
    void EnableTouches();

    void ChangeToSignInBtn();
    void ChangeToSignOutBtn();

private:
    void OnAdded() override;
    void Start() override;

    Ref<ui::Label> level;
    Ref<SocialButtons> socialButtons;
};

}  // namespace nestvale
