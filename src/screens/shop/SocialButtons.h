#pragma once

#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

/// The buttons of social_buttons.xml, which link the game to an account; the settings and the profile each have a set.
/// The edition of the build decides which sign-in is offered.
class SocialButtons final : public Component {
public:
    /// Brings to life the buttons that the screen's layout includes.
    static Ref<SocialButtons> Attach(Component& screen);

    void OfferFacebook(bool isOffered);
    void ChangeToSignInBtn() { ShowSignedIn(false); }
    void ChangeToSignOutBtn() { ShowSignedIn(true); }

private:
    void OnAdded() override;

    void ShowSignedIn(bool isSignedIn);
    void FBLogIn();

    Ref<ui::Button> FBButton, gplusSignInBtn, gplusSignOutBtn, iosGameCenterSignInBtn;
};

}  // namespace nestvale
