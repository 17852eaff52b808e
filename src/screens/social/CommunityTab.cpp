/*
 * Fills a list with players from the server, either a random choice or the matches for the text in
 * the search field. Both requests put up the loading screen and end in ShowUsers, which takes it
 * down and rebuilds the rows. InitCommunityView starts a fresh visit to the tab, while the search
 * button and submitting the field go straight to SearchUser.
 */
#include "screens/social/CommunityTab.h"

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/FriendData.h"
#include "engine/ui/Widgets.h"
#include "screens/social/FriendItem.h"
#include "screens/social/FriendsDialog.h"
#include "server/HttpClientManager.h"
#include "shell/dialog/DialogManager.h"

namespace nestvale {

void CommunityTab::OnAdded() {
    ui::Find(*this, "Search Text", input);
    ui::Find(*this, "Player Scroll", communityPanel);
    ui::Find(*this, "Player List", gridView);
    ui::Find<ui::Button>(*this, "Search Button")->onClick += Bind(this, &CommunityTab::SearchUser);
    input->onSubmit += Bind(this, &CommunityTab::SearchUser);
}

void CommunityTab::InitCommunityView(const std::string& friendName) {
    gridView->DestroyChildren();
    input->SetText(friendName);
    // SearchUser reads the field and takes no argument, so the name has to be in the field before
    // this call.
    if (!friendName.empty()) return SearchUser();

    DialogManager::GetInstance().ShowLoadingScreen();
    HttpClientManager::GetInstance().GetRandomUsers(NewRequest(this, &CommunityTab::ShowUsers));
}

void CommunityTab::SearchUser() {
    DialogManager::GetInstance().ShowLoadingScreen();
    HttpClientManager::GetInstance().SearchNeighborByName(input->GetText(), NewRequest(this, &CommunityTab::ShowUsers));
}

void CommunityTab::ShowUsers(const Json& answer) {
    // First, so that a malformed answer does not leave the game behind the loading screen.
    DialogManager::GetInstance().HideLoadingScreen();
    FriendsDialog::instance->EnableTouches();

    // Searching again does not clear the list beforehand, so the rows of the previous answer are
    // still here.
    gridView->DestroyChildren();
    int index = 0;
    for (const Json& entry : Util::GetList(answer, "users")) {
        const auto player = std::make_shared<FriendData>(entry);
        const Ref<FriendItem> row = FriendItem::Create(*gridView);
        row->InitFriendItem(player, index++);
        // Players who are friends already get a visit button instead of a second chance to be
        // added.
        DataManager::User().getFriendById(player->Id) ? row->ChangeToVisitBtn() : row->ChangeToAddBtn();
    }
    communityPanel->ResetPosition();
}

}  // namespace nestvale
