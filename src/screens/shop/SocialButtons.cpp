/*
 * Connects the four account buttons to their sign-in and sign-out calls and shows those that fit
 * the build's edition and the sign-in state. Attach adds the component, OnAdded finds and binds
 * the buttons, and ShowSignedIn then picks the visible ones.
 */
#include "screens/shop/SocialButtons.h"

#include "engine/ui/Widgets.h"
#include "platform/PlayGames.h"
#include "shell/GameScene.h"
#include "social/FacebookManager.h"
#include "util/Constants.h"

namespace nestvale {
namespace {

void SocialSignIn() {
    GameScene::instance->SocialAuthenticate(true);
}

void GPlusSignOut() {
    GameScene::instance->GooglePlusSignOut();
}

}  // namespace

Ref<SocialButtons> SocialButtons::Attach(Component& screen) {
    return ui::Find(screen, "Social Buttons")->AddComponent<SocialButtons>();
}

void SocialButtons::OnAdded() {
    ui::Find(*this, "Facebook", FBButton);
    // The three platform buttons have to be found before ShowSignedIn runs, which uses them
    // without a check.
    ui::Find(*this, "Sign In", gplusSignInBtn);
    ui::Find(*this, "Sign Out", gplusSignOutBtn);
    ui::Find(*this, "Game Center", iosGameCenterSignInBtn);
    FBButton->onClick += Bind(this, &SocialButtons::FBLogIn);
    gplusSignInBtn->onClick += Bind(&SocialSignIn);
    gplusSignOutBtn->onClick += Bind(&GPlusSignOut);
    iosGameCenterSignInBtn->onClick += Bind(&SocialSignIn);

    // Only Game Center signs its player in without the game's asking.
    const bool isIos = Constants::CONFIG_VERSION == Constants::IOS_CONFIG_VERSION;
    // Other editions start as signed out, until ChangeToSignOutBtn is called.
    ShowSignedIn(isIos && !PlayGames::Current().GetLocalUser().id.empty());
}

void SocialButtons::OfferFacebook(bool isOffered) {
    FBButton->SetVisible(isOffered);
}

void SocialButtons::ShowSignedIn(bool isSignedIn) {
    const bool isGoogle = Constants::CONFIG_VERSION == Constants::GOOGLE_CONFIG_VERSION;
    const bool isIos = Constants::CONFIG_VERSION == Constants::IOS_CONFIG_VERSION;
    // Google swaps its two buttons; Game Center has no sign-out here, so its only button
    // disappears once signed in.
    gplusSignInBtn->SetVisible(isGoogle && !isSignedIn);
    gplusSignOutBtn->SetVisible(isGoogle && isSignedIn);
    iosGameCenterSignInBtn->SetVisible(isIos && !isSignedIn);
}

void SocialButtons::FBLogIn() {
    FacebookManager::GetInstance().FacebookLogin();
    // Hidden without waiting for the login's result; OfferFacebook(true) brings it back.
    OfferFacebook(false);
}

}  // namespace nestvale
