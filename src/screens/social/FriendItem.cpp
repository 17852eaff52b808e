/*
 * Runs one player row, from filling its labels to carrying out what its buttons ask for. Create
 * makes the row from its layout, InitFriendItem must then supply the player, and after that the
 * list's owner picks the main button with ChangeToVisitBtn or ChangeToAddBtn. The row looks at the
 * dialog's current mode to decide between rank and club. It shares its FriendData with the
 * profile's list, so a visit noted here is seen there too. Removing and inviting ask for
 * confirmation before anything is sent.
 */
#include "screens/social/FriendItem.h"

#include <numeric>

#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/FriendData.h"
#include "engine/ui/Widgets.h"
#include "screens/social/AskToConfirm.h"
#include "screens/social/ClubViews.h"
#include "screens/social/FriendsDialog.h"
#include "screens/social/FriendsTab.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "social/AddNeighbor.h"
#include "social/FriendRemovals.h"
#include "social/FriendVisits.h"
#include "social/MessageLogManager.h"

namespace nestvale {
namespace {

constexpr unsigned PORTRAIT_COUNT = 5;

/// Players have no picture of their own, so each gets a bird, and always the same.
std::string PortraitOf(const FriendData& player) {
    // The character codes of the id are summed, so the same id leads to the same portrait. For
    // "12" that is 49 + 50 = 99, 99 % 5 = 4, and plus 1 gives friend_portrait5. An empty id sums
    // to 0 and gets portrait 1.
    const unsigned sum = std::accumulate(player.Id.begin(), player.Id.end(), 0u);
    return "friend_portrait" + std::to_string(sum % PORTRAIT_COUNT + 1);
}

// The request is tied to the tab and not to the row, because DeleteFriend rebuilds the list and
// destroys the row that asked. The callback holds the shared pointer, which keeps the record alive
// after it has left the profile's list. DeleteFriend finds the entry by address, so this must be
// the very object from that list.
void RemoveNeighbor(const std::shared_ptr<FriendData>& removed) {
    const Ref<FriendsTab> tab = FriendsDialog::instance->friendsTabScript;
    const auto onRemoved = [tab, removed] {
        tab->DeleteFriend(*removed);
        FriendRemovals::Count();
        DialogManager::GetInstance().HideLoadingScreen();
    };
    DialogManager::GetInstance().ShowLoadingScreen();
    HttpClientManager::GetInstance().RemoveNeighbor(removed->Id, NewRequest(tab, onRemoved));
}

}  // namespace

Ref<FriendItem> FriendItem::Create(GameObject& list) {
    return ui::Layout::Instantiate("social/friend_row.xml", list)->AddComponent<FriendItem>();
}

// Handlers that stay the same for the row's whole life are attached here. The main button gets its
// handler later, since its meaning can change.
void FriendItem::OnAdded() {
    ui::Find(*this, "Name", userName);
    ui::Find(*this, "Visited", visitedFlag);
    ui::Find(*this, "Action", visitBtn);
    ui::Find(*this, "Invite", inviteBtn);
    ui::Find(*this, "Remove", removeBtn);
    ui::Find(*this, "Club", clubInfo);
    inviteBtn->onClick += Bind(this, &FriendItem::InviteToClub);
    removeBtn->onClick += Bind(this, &FriendItem::RemoveUser);
    clubInfo->onClick += Bind(this, &FriendItem::ShowFriendClub);
}

// Call it once for each row and before the other methods, which read friendData without checking
// it. The dialog's CurrentMode must already be that of the tab being filled.
void FriendItem::InitFriendItem(std::shared_ptr<FriendData> player, int index) {
    friendData = std::move(player);
    userName->SetText(IsOwnRow() ? StringsConstants::you : friendData->FirstName);
    ui::Find<ui::Label>(*this, "Level")->SetText(Util::Substitute(StringsConstants::FRIEND_LEVEL, friendData->Level));
    ui::Find<ui::Sprite>(*this, "Portrait")->SetSprite(PortraitOf(*friendData));
    // An invitation makes sense only for someone else, when the player has a club and that person
    // has none.
    inviteBtn->SetVisible(!IsOwnRow() && DataManager::User().clanData && !IsFriendInClan());

    const bool isRanked = FriendsDialog::instance->CurrentMode == FriendsDialog::friends;
    ui::Find(*this, "Rank")->SetActive(isRanked);
    if (!isRanked) return ShowClub();

    // The index counts from zero, so the first row shows 1.
    ui::Find<ui::Label>(*this, "Index")->SetText(std::to_string(index + 1));
    const Ref<ui::Button> row = GetObject().GetComponent<ui::Button>();
    // The own row is highlighted and returns before the tap handler is attached, so tapping it
    // does not bring up a remove button.
    if (IsOwnRow()) return row->SetSprite("row_selected");
    row->onClick += Bind(this, &FriendItem::ShowBtnRemove);
}

bool FriendItem::IsOwnRow() const {
    return friendData->Id == DataManager::User().id;
}

// A missing value and an empty one count alike, and both icon and name are needed. ShowClub relies
// on this check before it dereferences the two optionals.
bool FriendItem::IsFriendInClan() const {
    return !friendData->ClubIcon.value_or("").empty() && !friendData->ClubName.value_or("").empty();
}

void FriendItem::ShowClub() {
    if (!IsFriendInClan()) return;
    clubInfo->SetVisible(true);
    ShowFlag(*ui::Find<ui::Sprite>(*clubInfo, "Flag"), *friendData->ClubIcon);
    ui::Find<ui::Label>(*clubInfo, "Club Name")->SetText(LinkText(*friendData->ClubName));
}

void FriendItem::ChangeToVisitBtn() {
    // The own row's button is made transparent rather than removed, and gets no visit handler
    // here.
    if (IsOwnRow()) return visitBtn->SetAlpha(0);
    visitBtn->SetSprite("btn_green_normal");
    visitBtn->SetCaption(StringsConstants::visit);
    // Set replaces the handler where += would add one; otherwise a row that has turned from adding
    // to visiting would do both on a tap.
    visitBtn->onClick.Set(Bind(this, &FriendItem::VisitUser));
}

void FriendItem::ChangeToAddBtn() {
    visitBtn->SetSprite("simple_blue_btn");
    visitBtn->SetCaption(StringsConstants::add);
    visitBtn->onClick.Set(Bind(this, &FriendItem::AddUser));
}

// The result is also stored in the record, where VisitUser reads it to tell whether the visit
// still has to be noted.
void FriendItem::SetVisitedDate() {
    friendData->VisitedFlag = FriendVisits::StillCounts(friendData->Id);
    friendData->VisitedFlag ? Visited() : NotVisited();
}

void FriendItem::Visited() {
    visitedFlag->SetActive(true);
}

void FriendItem::NotVisited() {
    visitedFlag->SetActive(false);
}

void FriendItem::ShowBtnRemove() {
    removeBtn->SetVisible(true);
}

void FriendItem::HideBtnRemove() {
    removeBtn->SetVisible(false);
}

void FriendItem::AddUser() {
    AddNeighbor(friendData->Id, Bind(this, &FriendItem::OnUserAdded));
}

// The record that comes with the answer takes the place of the one from the search, so a visit
// from this row uses the new one. The row changes in place and the list is not rebuilt.
void FriendItem::OnUserAdded(const std::shared_ptr<FriendData>& added) {
    friendData = added;
    ChangeToVisitBtn();
}

void FriendItem::VisitUser() {
    FriendsDialog::instance->Hide();
    if (IsOwnRow()) return GameScene::instance->HomeBtnPressed();

    // The exchange sets the flag and returns its old value, so only a visit that was not marked
    // yet is noted. Setting `update` is needed because the friend count stays the same, and
    // UpdateView would otherwise keep the old rows.
    if (!std::exchange(friendData->VisitedFlag, true)) {
        FriendsDialog::instance->friendsTabScript->update = true;
        FriendVisits::Note(friendData->Id);
    }
    // The first cage is the one to open. Without a list of cages, or with an empty one, the scene
    // gets no cage id.
    std::optional<std::string> firstCage;
    if (friendData->Cages && !friendData->Cages->empty()) firstCage = friendData->Cages->front()->userCageId;
    GameScene::instance->setCage(friendData, firstCage);
}

void FriendItem::RemoveUser() {
    // The limit on removals is checked before the question, so a player who has to wait is not
    // asked at all.
    if (!FriendRemovals::MayRemove()) return;
    AskToConfirm("", Util::Substitute(StringsConstants::removeFriend, friendData->FirstName),
                 Bind(this, [this] { RemoveNeighbor(friendData); }));
}

void FriendItem::InviteToClub() {
    AskToConfirm("", Util::Substitute(StringsConstants::SURE_TO_INVITE, friendData->FirstName),
                 Bind(this, &FriendItem::SendInvitation));
}

void FriendItem::SendInvitation() {
    // Hidden before sending, so that the same row cannot send a second invitation.
    inviteBtn->SetVisible(false);
    DialogManager::GetInstance().ShowLoadingScreen();
    MessageLogManager::GetInstance().SendInviteToCLubMessage(friendData->Id);
}

// Dereferencing the club's name depends on ShowClub, which reveals this button only after
// IsFriendInClan has found a name.
void FriendItem::ShowFriendClub() {
    // Below the clubs' level the scene only says so, and the list stays where the player was.
    if (DataManager::User().level >= Constants::CHAT_BUTTON_LEVEL) FriendsDialog::instance->Hide();
    GameScene::instance->initClanDialog(*friendData->ClubName);
}

}  // namespace nestvale
