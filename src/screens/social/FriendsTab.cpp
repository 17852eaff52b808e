/*
 * Keeps the rows of the ranking in step with the profile's friendsDataList and controls when
 * friends may be removed. AddFriend and DeleteFriend change that list and set `update`; UpdateView
 * then rebuilds all rows at once instead of patching single ones. Update polls the waiting time
 * between removals and keeps the remove buttons folded while it runs. The player has an entry in
 * the list too, and its row is remembered in userItem.
 */
#include "screens/social/FriendsTab.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/FriendData.h"
#include "engine/ui/Widgets.h"
#include "screens/social/FriendItem.h"
#include "screens/social/FriendsDialog.h"
#include "shell/texts/StringsConstants.h"
#include "social/FriendRemovals.h"

namespace nestvale {

void FriendsTab::OnAdded() {
    ui::Find(*this, "Friend List", gridView);
    ui::Find(*this, "Remove Friends", removeFriendsBtn);
    ui::Find(*this, "Remove Wait", removeLabel);
    removeFriendsBtn->onClick += Bind(this, &FriendsTab::ShowRemoveBtns);
}

void FriendsTab::Update() {
    const std::int64_t wait = FriendRemovals::GetSecondsToWait();
    removeFriendsBtn->SetEnabled(wait == 0);
    removeLabel->SetVisible(wait > 0);
    if (wait == 0) return;

    // Repeated for as long as the wait lasts, so remove buttons that a tap on a row brings up are
    // folded again.
    HideRemoveBtns();
    removeLabel->SetText(Util::Substitute(StringsConstants::AVAILABLE_IN, Util::convertTimeInSecondsToString(wait)));
}

void FriendsTab::UpdateView() {
    const UserData& user = DataManager::User();
    // Comparing lengths misses changes that leave the count alone, such as a visit or one friend
    // gone and another added; `update` is there for those.
    if (user.friendsDataList.size() == friendItemList.size() && !update) return;

    gridView->DestroyChildren();
    friendItemList.clear();
    for (const auto& friendData : user.friendsDataList) {
        const Ref<FriendItem> row = FriendItem::Create(*gridView);
        // The number of rows built so far is the index of this one, so it has to be read before
        // the row is appended.
        row->InitFriendItem(friendData, static_cast<int>(friendItemList.size()));
        row->ChangeToVisitBtn();
        row->SetVisitedDate();
        if (friendData->Id == user.id) userItem = row;
        friendItemList.push_back(row);
    }

    // A single row means that the list holds just the player, so a row leading to the community is
    // added and there is nobody to remove.
    const bool isAlone = friendItemList.size() == 1;
    if (isAlone) AddFriendBtn();
    removeFriendsBtn->SetVisible(!isAlone);
    // Rebuilt rows know nothing of the removal mode, so it is applied to them once more.
    if (removeBtnsVisible) ShowRemoveBtns();
    update = false;
}

void FriendsTab::AddFriendBtn() {
    const Ref<GameObject> row = ui::Layout::Instantiate("social/add_friend_row.xml", *gridView);
    ui::Find<ui::Button>(*row, "Add Friend")->onClick +=
        Bind(this, [] { FriendsDialog::instance->CommunityTabSelected(); });
}

void FriendsTab::InitVisitedFriends() {
    for (const Ref<FriendItem>& row : friendItemList) row->SetVisitedDate();
}

void FriendsTab::ShowRemoveBtns() {
    removeBtnsVisible = true;
    for (const Ref<FriendItem>& row : friendItemList) {
        // Players cannot remove themselves from their own ranking.
        if (row != userItem) row->ShowBtnRemove();
    }
}

void FriendsTab::HideRemoveBtns() {
    removeBtnsVisible = false;
    for (const Ref<FriendItem>& row : friendItemList) row->HideBtnRemove();
}

void FriendsTab::UserRenamed(const std::string& newName) {
    // Before the first UpdateView there is no own row; that call will take the name from the
    // record.
    if (userItem) userItem->userName->SetText(newName);
}

// Expects the list to be sorted by falling level and keeps it so. With levels 9, 7, 4, a new
// friend of level 7 goes in front of the old 7, and one of level 2 finds no such entry and goes to
// the end. The rows follow at the next UpdateView.
void FriendsTab::AddFriend(const std::shared_ptr<FriendData>& friendData) {
    Records<FriendData>& friends = DataManager::User().friendsDataList;
    const auto isNotAbove = [&](const auto& other) { return other->Level <= friendData->Level; };
    friends.insert(std::ranges::find_if(friends, isNotAbove), friendData);
    update = true;
}

void FriendsTab::DeleteFriend(const FriendData& friendData) {
    // Compares addresses and not ids, so the argument must refer to the list's own record. The
    // caller has to hold a share of it, or the erase would leave the reference dangling.
    std::erase_if(DataManager::User().friendsDataList, [&](const auto& entry) { return entry.get() == &friendData; });
    update = true;
    UpdateView();
}

}  // namespace nestvale
