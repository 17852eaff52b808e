/*
 * Runs the club screen: a click on a tab ends in ShowPanel, which leaves one panel active, and in
 * SelectToggle, which moves the highlight. The club page is one shared ClanInfo, used for the
 * player's own club as well as for clubs picked from a list. The update flag ties the parts
 * together: when set, it makes ShowMyRoom rebuild the page or ActivateJoinView fetch the join
 * list, and whichever does so clears it. Club lists arrive as JSON and go through FillClanList,
 * while the inbox is rebuilt from the message log.
 */
#include "screens/social/ClanDialog.h"

#include <nlohmann/json.hpp>

#include "data/ClanData.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/Guard.h"
#include "engine/ui/Widgets.h"
#include "screens/social/BoostInfo.h"
#include "screens/social/ClanInfo.h"
#include "screens/social/ClanItem.h"
#include "screens/social/ClanToggles.h"
#include "screens/social/InboxItem.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "social/ClanManager.h"
#include "social/MessageLogManager.h"

namespace nestvale {
namespace {

// The list has to sit inside a ScrollView, whose position is reset so that a shorter new list does
// not come up scrolled past its end.
void ClearList(ui::Widget& list) {
    list.GetObject().DestroyChildren();
    list.GetObject().GetComponentInParents<ui::ScrollView>()->ResetPosition();
}

}  // namespace

void ClanDialog::OnAdded() {
    ui::Find(*this, "Club Page", clanInfoPanel);
    ui::Find(*this, "Join Panel", joinPanel);
    ui::Find(*this, "Search Panel", searchPanel);
    ui::Find(*this, "Inbox Panel", inboxPanelView);
    ui::Find(*this, "Form", createPanel);
    ui::Find(*this, "Flags Panel", flagsPanel);
    ui::Find(*this, "Boosts Panel", clanBoostView);
    ui::Find(*this, "Join List", joinList);
    ui::Find(*this, "Search List", searchList);
    ui::Find(*this, "Inbox List", inboxList);
    ui::Find(*this, "Search Text", searchInput);
    ui::Find(*this, "Search Hint", searchHintLabel);
    clanInfo = clanInfoPanel->AddComponent<ClanInfo>(*this);
    clanBoostView->AddComponent<BoostInfo>();

    myRoomToggle = BindTab("My Club Tab", Bind(this, [this] { InitMyRoomView(); }));
    joinToggle = BindTab("Join Tab", Bind(this, [this] { ActivateJoinView(false); }));
    searchToggle = BindTab("Search Tab", Bind(this, [this] { SelectSearchTab(""); }));
    inboxToggle = BindTab("Inbox Tab", Bind(this, &ClanDialog::ActivateInboxView));
    createToggle = BindTab("Create Tab", Bind(this, [this] { CreateClanTabSelected(false); }));

    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &ClanDialog::Hide);
    ui::Find<ui::Button>(*this, "Search Button")->onClick += Bind(this, &ClanDialog::InitSearchView);
    searchInput->onSubmit += Bind(this, &ClanDialog::InitSearchView);
    ui::Find<ui::Button>(*clanBoostView, "Back")->onClick += Bind(this, &ClanDialog::ShowMyRoom);
    // Last, because the form's widgets are looked up inside createPanel and flagsPanel, which have
    // to be found first.
    BindForm();
}

Ref<ClanToggles> ClanDialog::BindTab(const char* name, Action onClick) {
    const Ref<ui::Button> tab = ui::Find<ui::Button>(*this, name);
    tab->onClick += std::move(onClick);
    return tab->GetObject().AddComponent<ClanToggles>();
}

void ClanDialog::Start() {
    instance = this;
    createClanPrice = DataManager::Config().createClanCoins;
    // createButton is found by BindForm, so OnAdded must have run by now.
    ui::Find<ui::Label>(*createButton, "Price")->SetText(std::to_string(createClanPrice));
    ShowTabs(DataManager::User().clanData != nullptr);
}

void ClanDialog::Show() {
    Dialog::Show();
    gameScene()->chatButton->SetColliderEnabled(false);
    ResetCreateView();
}

void ClanDialog::Hide() {
    Dialog::Hide();
    gameScene()->chatButton->SetColliderEnabled(true);
}

void ClanDialog::ShowPanel(const Ref<GameObject>& panel) {
    for (const auto& each :
         {clanInfoPanel, joinPanel, searchPanel, inboxPanelView, createPanel, flagsPanel, clanBoostView}) {
        // A panel missing from this list would not be hidden when another is shown, so a new panel
        // has to be added here.
        each->SetActive(each == panel);
    }
}

// Search and Inbox are left alone, because they serve players with and without a club.
void ClanDialog::ShowTabs(bool isInClub) {
    myRoomToggle->GetObject().SetActive(isInClub);
    joinToggle->GetObject().SetActive(!isInClub);
    createToggle->GetObject().SetActive(!isInClub);
}

void ClanDialog::SelectToggle(const Ref<ClanToggles>& toggle) {
    // No tab is current before the first call.
    if (currentToggle) currentToggle->Deselect();
    currentToggle = toggle;
    currentToggle->Select();
}

void ClanDialog::InitMyRoomView(bool searchUser, const std::string& searchUserName) {
    clanInfo->ClearmemberItemsControlPanel();
    ShowTabs(true);
    SelectToggle(myRoomToggle);
    if (!searchUser) return ShowMyRoom();
    // The search tab replaces the selection just made. The update flag is left alone, so the club
    // page is still rebuilt later if it was due.
    SelectSearchTab(searchUserName);
    InitSearchView();
}

void ClanDialog::ShowMyRoom() {
    ShowPanel(clanInfoPanel);
    // Without a club the flag stays as it is, for the join list. When it is clear, the page keeps
    // what it last held, which is how Back on the boosts panel returns to the club it came from.
    if (const auto club = DataManager::User().clanData; club && update) {
        SelectToggle(myRoomToggle);
        clanInfo->InitClanInfo(club, false, true);
        update = false;
    }
    clanInfo->ScrollToStart();
}

void ClanDialog::OpenClanInfo(const std::shared_ptr<ClanData>& clanData) {
    ShowPanel(clanInfoPanel);
    clanInfo->InitClanInfo(clanData, false, false);
}

BoostInfo& ClanDialog::ActivateBoostView() {
    ShowPanel(clanBoostView);
    return *clanBoostView->GetComponent<BoostInfo>();
}

void ClanDialog::JoinTabSelected(bool searchUser, const std::string& searchUserName) {
    SelectJoinButton();
    if (!searchUser) return InitJoinList();
    update = true;  // the join list may be from before the player's last club
    SelectSearchTab(searchUserName);
    InitSearchView();
}

void ClanDialog::SelectJoinButton() {
    ShowTabs(false);
    SelectToggle(joinToggle);
    ShowPanel(joinPanel);
}

void ClanDialog::ActivateJoinView(bool isLeave) {
    SelectJoinButton();
    // Leaving a club forces a new list, while a plain click on the tab reuses the rows already
    // there unless update is set.
    if (isLeave || update) InitJoinList();
}

void ClanDialog::InitJoinList() {
    // Cleared when the request goes out, so another click on the tab while it is pending sends no
    // second one.
    update = false;
    DialogManager::GetInstance().ShowLoadingScreen();
    HttpClientManager::GetInstance().GetClandataAsync(NewRequest(this, &ClanDialog::SetJoinListItems));
}

void ClanDialog::SetJoinListItems(const Json& answer) {
    DialogManager::GetInstance().HideLoadingScreen();
    FillClanList(*joinList, answer, false);
}

// Starts a search afresh. Back from a found club uses ActivateSearchView instead, which keeps the
// rows and the text.
void ClanDialog::SelectSearchTab(const std::string& clubName) {
    ClearList(*searchList);
    searchHintLabel->SetText("");
    searchInput->SetText(clubName);
    SelectToggle(searchToggle);
    ActivateSearchView();
}

void ClanDialog::ActivateSearchView() {
    ShowPanel(searchPanel);
}

void ClanDialog::InitSearchView() {
    if (searchInput->GetText().empty()) return;
    DialogManager::GetInstance().ShowLoadingScreen();
    ClanManager::GetInstance().searchClansByName(searchInput->GetText());
}

void ClanDialog::SetSearchHint(int count) {
    searchHintLabel->SetText(count > 0 ? "" : StringsConstants::NO_CHAT_ROOM_RESULT);
}

void ClanDialog::InitSearchList(const Json& answer) {
    FillClanList(*searchList, answer, true);
}

void ClanDialog::FillClanList(ui::Widget& list, const Json& answer, bool isFromSearch) {
    ClearList(list);
    const Json* clans = Util::OptList(answer, "clans");
    if (!clans) return;
    for (const Json& entry : *clans) {
        Guard("Listing a club", [&] {
            const auto club = std::make_shared<ClanData>(entry);
            const Ref<GameObject> row = ui::Layout::Instantiate("social/clan_row.xml", list);
            row->AddComponent<ClanItem>()->InitClanItem(club);
            // The handler copies the shared pointer, so the record lives as long as the row can be
            // clicked.
            row->GetComponent<ui::Button>()->onClick += Bind(this, [=, this] { OpenListedClan(club, isFromSearch); });
        });
    }
}

void ClanDialog::OpenListedClan(const std::shared_ptr<ClanData>& clanData, bool isFromSearch) {
    // The chat keeps only the profile's record up to date, so the player's own club is always shown from that.
    const UserData& user = DataManager::User();
    ShowPanel(clanInfoPanel);
    // ShowsOwnClub compares pointers, not ids, so a listed copy of the player's club would come up
    // without Leave and Edit. Passing the profile's record avoids that. The null check covers
    // players without a club.
    clanInfo->InitClanInfo(user.clanData && clanData->clanId == user.getClanId() ? user.clanData : clanData,
                           isFromSearch, true);
    clanInfo->ScrollToStart();
    // The page now holds a found club, so My Club has to rebuild it next time.
    if (isFromSearch) update = true;
}

void ClanDialog::ShowInboxNotification() {
    ui::Find(*inboxToggle, "Notification")->SetActive(true);
}

void ClanDialog::ActivateInboxView() {
    ShowPanel(inboxPanelView);
    SelectToggle(inboxToggle);
    ui::Find(*inboxToggle, "Notification")->SetActive(false);
    InitInboxView();
}

void ClanDialog::InitInboxView() {
    ClearList(*inboxList);
    const auto& messages = MessageLogManager::GetInstance().inboxMessages;
    for (const auto& message : messages) {
        ui::Layout::Instantiate("social/inbox_row.xml", *inboxList)->AddComponent<InboxItem>()->InitInboxItem(message);
    }
    ui::Find(*inboxPanelView, "Empty Inbox")->SetActive(messages.empty());
}

}  // namespace nestvale
