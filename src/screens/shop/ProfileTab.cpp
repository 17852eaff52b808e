/*
 * Shows the user's name and level on the profile page and passes sign-in changes on to the shared
 * social buttons. OnAdded finds the widgets and attaches those buttons, which Start and the two
 * Change methods then rely on.
 */
#include "screens/shop/ProfileTab.h"

#include "data/DataManager.h"
#include "engine/ui/Widgets.h"
#include "screens/shop/SocialButtons.h"
#include "screens/social/FriendsDialog.h"
#include "shell/dialog/DialogManager.h"

namespace nestvale {

void ProfileTab::OnAdded() {
    ui::Find(*this, "User Name", userName);
    ui::Find(*this, "Level", level);
    ui::Find<ui::Button>(*this, "Rename")->onClick +=
        Bind(this, [] { DialogManager::GetInstance().ShowUserRenameDialog(); });
    socialButtons = SocialButtons::Attach(*this);
}

void ProfileTab::Start() {
    // Facebook is offered only to a user whose data holds no Facebook id yet.
    socialButtons->OfferFacebook(DataManager::User().fbId.empty());
}

// Reads the user data anew at each call, so a changed level shows at the next one.
void ProfileTab::UpdateProfile() {
    const UserData& user = DataManager::User();
    userName->SetText(user.firstName + " " + user.lastName);
    level->SetText(std::to_string(user.level));
    EnableTouches();
}

void ProfileTab::EnableTouches() {
    FriendsDialog::instance->EnableTouches();
}

void ProfileTab::ChangeToSignInBtn() {
    socialButtons->ChangeToSignInBtn();
}

void ProfileTab::ChangeToSignOutBtn() {
    socialButtons->ChangeToSignOutBtn();
}

}  // namespace nestvale
