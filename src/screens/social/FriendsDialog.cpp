/*
 * Connects three tab buttons with their pages and keeps exactly the selected page as the current
 * one. Each selection goes through ShowTab, which swaps pages and sets CurrentMode, and then has
 * the page's script refresh its content. That order matters, because FriendItem reads CurrentMode
 * while the rows are being built.
 */
#include "screens/social/FriendsDialog.h"

#include "engine/ui/Widgets.h"
#include "screens/shop/ProfileTab.h"
#include "screens/social/CommunityTab.h"
#include "screens/social/FriendsTab.h"
#include "shell/input/InputController.h"

namespace nestvale {

void FriendsDialog::OnAdded() {
    instance = this;
    ui::Find(*this, "Profile Page", profileTab);
    ui::Find(*this, "Friends Page", friendsTab);
    ui::Find(*this, "Community Page", communityTab);
    profileTabScript = profileTab->AddComponent<ProfileTab>();
    friendsTabScript = friendsTab->AddComponent<FriendsTab>();
    communityTabScript = communityTab->AddComponent<CommunityTab>();

    ui::Find(*this, "Profile Tab", profileToggle);
    ui::Find(*this, "Friends Tab", friendsToggle);
    ui::Find(*this, "Community Tab", communityToggle);
    profileToggle->onClick += Bind(this, &FriendsDialog::ProfileTabSelected);
    friendsToggle->onClick += Bind(this, &FriendsDialog::FriendTabSelected);
    // A lambda, because a pointer to the method would not carry its default argument.
    communityToggle->onClick += Bind(this, [this] { CommunityTabSelected(); });
    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &FriendsDialog::Hide);
}

void FriendsDialog::ProfileTabSelected() {
    if (currentTab == profileTab) return;
    ShowTab(profile, profileTab, *profileToggle);
    profileTabScript->UpdateProfile();
}

// Selecting this tab again is not skipped, so the visit marks and rows are brought up to date each
// time. The remove buttons are folded first, since UpdateView would show them again on rebuilt
// rows. InitVisitedFriends covers the case where UpdateView keeps the rows.
void FriendsDialog::FriendTabSelected() {
    friendsTabScript->HideRemoveBtns();
    ShowTab(friends, friendsTab, *friendsToggle);
    friendsTabScript->InitVisitedFriends();
    friendsTabScript->UpdateView();
    EnableTouches();
}

void FriendsDialog::CommunityTabSelected(const std::string& friendName) {
    // Only a repeated tap without a name in an open dialog is ignored. A name starts a new search,
    // and a dialog that is not open yet gets a new list.
    if (currentTab == communityTab && friendName.empty() && IsOpen) return;
    ShowTab(community, communityTab, *communityToggle);
    communityTabScript->InitCommunityView(friendName);
}

void FriendsDialog::ShowTab(FriendMode mode, const Ref<GameObject>& tab, ui::Toggle& toggle) {
    // There is no page to hide on the first selection, and selecting the current page again does
    // not switch it off and on.
    if (currentTab && currentTab != tab) currentTab->SetActive(false);
    currentTab = tab;
    currentTab->SetActive(true);
    // Selections also come from code, such as the add-friend row, so the toggle has to be set here
    // as well.
    toggle.SetOn(true);
    CurrentMode = mode;
}

void FriendsDialog::EnableTouches() {
    // An answer from the server can arrive after the player has closed the dialog, and must not
    // change the touches then.
    if (!IsOpen) return;
    InputController::GetInstance().DisableUITouches();
    InputController::GetInstance().EnableUITouches();
}

}  // namespace nestvale
