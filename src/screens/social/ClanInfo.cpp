/*
 * Fills the page of one club and carries out what can be done there. InitClanInfo stores the
 * record first, and the rest of the page, from the buttons to the member rows and the experience
 * bar, is drawn from it. When the page shows the player's club it shares that record with the
 * profile, so a pointer comparison tells whose club it is. Membership changes can reach the rows
 * one at a time, while joining and leaving go through a confirmation to ClanManager.
 */
#include "screens/social/ClanInfo.h"

#include <fmt/format.h>

#include "data/ClanData.h"
#include "data/ClanLevelData.h"
#include "data/ClanMemberData.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/ui/Widgets.h"
#include "screens/social/AskToConfirm.h"
#include "screens/social/BoostInfo.h"
#include "screens/social/BoostInfoDialog.h"
#include "screens/social/Chat.h"
#include "screens/social/ClanDialog.h"
#include "screens/social/ClanMemberItem.h"
#include "screens/social/ClubViews.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "social/ClanManager.h"
#include "util/Util.h"

namespace nestvale {

ClanInfo::ClanInfo(ClanDialog& dialog) : dialog(dialog) {}

void ClanInfo::OnAdded() {
    ui::Find(*this, "Flag", clanIcon);
    ui::Find(*this, "Club Name", nameLabel);
    ui::Find(*this, "Access", typeLabel);
    ui::Find(*this, "Description", descriptionLabel);
    ui::Find(*this, "Required Level", requiredLevelLabel);
    ui::Find(*this, "Progress", boostContainer);
    ui::Find(*this, "Club Level", levelLabel);
    ui::Find(*this, "Club Exp", expLabel);
    ui::Find(*this, "Exp Bar", clanExpSlider);
    ui::Find(*this, "Exp Bar/Caption", barValueLabel);
    ui::Find(*this, "Boost", currentBoostLabel);
    ui::Find(*this, "Member Count", membersCountLabel);
    ui::Find(*this, "Member Scroll", membersScroll);
    ui::Find(*this, "Members", membersListGrid);

    const auto bind = [this](const char* name, void (ClanInfo::*onClick)()) {
        const Ref<ui::Button> button = ui::Find<ui::Button>(*this, name);
        button->onClick += Bind(this, onClick);
        return button;
    };
    backButton = bind("Back", &ClanInfo::GoBack);
    joinButton = bind("Join", &ClanInfo::JoinClan);
    leaveButton = bind("Leave", &ClanInfo::LeaveClan);
    bind("All Boosts", &ClanInfo::ShowClubBoostView);
    bind("Current Boost", &ClanInfo::InitBoostDialog);
    ui::Find(*this, "Edit", editButton);
    editButton->onClick += Bind(dialog, &ClanDialog::EditClan);
}

void ClanInfo::InitClanInfo(std::shared_ptr<ClanData> club, bool fromSearch, bool createItems) {
    clanData = std::move(club);
    isFromSearch = fromSearch;
    ShowButtons();
    ShowFlag(*clanIcon, clanData->icon);
    nameLabel->SetText(clanData->name);
    typeLabel->SetText(clanData->getClanAccessability());
    descriptionLabel->SetText(clanData->description);
    requiredLevelLabel->SetText(std::to_string(clanData->requiredRating));
    if (createItems) CreateClanMembersItems();
    SetClanExpSlider();
}

// Also false before the first club is shown, when clanData is still null. A separate copy of the
// same club counts as another.
bool ClanInfo::ShowsOwnClub() const {
    return clanData && clanData == DataManager::User().clanData;
}

void ClanInfo::ShowButtons() {
    const bool hasClub = DataManager::User().clanData != nullptr;
    // For example, a player with a club sees Back on a club found by search, but not on the page
    // opened from My Club.
    backButton->SetVisible(!hasClub || isFromSearch);
    boostContainer->SetVisible(DataManager::Config().canShowClubExp);
    joinButton->SetVisible(!hasClub && clanData->clanTypeId != ClanData::CLAN_TYPE_CAN_INVITE);
    leaveButton->SetVisible(ShowsOwnClub());
    editButton->SetVisible(ShowsOwnClub() && ClanManager::isOwner(*clanData));
}

void ClanInfo::ScrollToStart() {
    membersScroll->ResetPosition();
}

void ClanInfo::CreateClanMembersItems() {
    ClearMembersView();
    for (const auto& member : clanData->clanMembersData) AddMemberItem(member);
}

// The grid and membersItems are emptied together, so that the vector does not keep destroyed rows.
void ClanInfo::ClearMembersView() {
    membersListGrid->GetObject().DestroyChildren();
    membersItems.clear();
    membersCountLabel->SetText(MemberCountText(*clanData));
}

void ClanInfo::ClearmemberItemsControlPanel() {
    ClanMemberItem::ResetCurrentPanel();  // at most one is open
}

// Adds the row but not the member: the count comes from clanMembersData, so the record has to be
// changed before this call. The same holds for RemoveMemberItem.
void ClanInfo::AddMemberItem(const std::shared_ptr<ClanMemberData>& member) {
    const auto row = ui::Layout::Instantiate("social/member_row.xml", *membersListGrid)->AddComponent<ClanMemberItem>();
    row->InitMemberItem(member, clanData);
    membersItems.push_back(row);
    membersCountLabel->SetText(MemberCountText(*clanData));
}

void ClanInfo::RemoveMemberItem(const ClanMemberData& member) {
    const auto row = std::ranges::find(membersItems, member.userId, [](const auto& item) { return item->GetUserId(); });
    if (row != membersItems.end()) {
        (*row)->GetObject().Destroy();
        membersItems.erase(row);
    }
    membersCountLabel->SetText(MemberCountText(*clanData));
}

void ClanInfo::UpdateItemRole(const ClanMemberData& member) {
    for (const auto& row : membersItems) {
        if (row->GetUserId() == member.userId) row->UpdateRole(member.role);
    }
    // The changed role may be the player's own, which decides whether Edit is shown.
    ShowButtons();
}

void ClanInfo::SetClanExpSlider() {
    const auto level = DataManager::User().GetClanLevelDataByLevel(clanData->clanLevel);
    // An unknown level gives an empty range, which ShowProgress turns into an empty bar without a
    // caption.
    ShowProgress(level ? level->MinExp : 0, level ? level->MaxExp : 0);
}

void ClanInfo::ShowProgress(int levelStart, int levelEnd) {
    const int exp = clanData->clanExp;
    const int span = levelEnd - levelStart;
    levelLabel->SetText(std::to_string(clanData->clanLevel));
    expLabel->SetText(std::to_string(exp));
    // The bar measures progress within the level, the caption shows totals. With a level from 100
    // to 300 and 150 experience, the bar stands at 50 / 200 = 0.25 and the caption reads 150/300.
    // The test on span also prevents a division by zero.
    clanExpSlider->SetValue(span > 0 ? static_cast<float>(exp - levelStart) / static_cast<float>(span) : 0);
    barValueLabel->SetText(span > 0 ? fmt::format("{}/{}", exp, levelEnd) : "");
    currentBoostLabel->SetText(BoostText(GetCurrentBoostValue(*clanData)));
}

// Zero when the level is not in the table or has no boosts.
int ClanInfo::GetCurrentBoostValue(const ClanData& club) {
    int value = 0;
    for (const auto& level : DataManager::User().clanLevelDataList) {
        if (level->Level != club.clanLevel) continue;
        value = level->ClanBoostsList.empty() ? 0 : level->ClanBoostsList.front()->ClubBoostValue;
    }
    return value;
}

void ClanInfo::ChangeClanExpAndLevel(const std::string& exp) {
    ClanData& club = *DataManager::User().clanData;
    const auto& levels = DataManager::User().clanLevelDataList;
    club.clanExp += Util::ParseInt(exp);

    int levelStart = 0;
    int levelEnd = 0;
    // One pass can climb several levels, because raising clanLevel makes the next entry match;
    // this needs the table in ascending order without gaps. Say levels 1 to 3 start at 0, 100 and
    // 300 and the last ends at 600. A level 1 club going from 90 to 340 passes 100, then 300, and
    // ends at level 3 with the range 300 to 600.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]->Level != club.clanLevel) continue;
        const bool isLast = i + 1 == levels.size();
        levelStart = levels[i]->MinExp;
        levelEnd = isLast ? levels[i]->MaxExp : levels[i + 1]->MinExp;
        if (!isLast && club.clanExp > levelEnd) ++club.clanLevel;
    }
    GameScene::instance->clubLevelLabel->SetText(std::to_string(club.clanLevel));
    // The game scene's label follows the player's club, but the page may be showing another.
    if (ShowsOwnClub()) ShowProgress(levelStart, levelEnd);
}

void ClanInfo::GoBack() {
    if (isFromSearch) {
        dialog->ActivateSearchView();
    } else if (!ShowsOwnClub()) {
        dialog->ActivateJoinView(false);
    }
}

void ClanInfo::ShowClubBoostView() {
    dialog->ActivateBoostView().InitBoostInfoDialog(DataManager::User().clanLevelDataList, clanData->clanLevel);
}

void ClanInfo::InitBoostDialog() {
    const auto level = DataManager::User().GetClanLevelDataByLevel(clanData->clanLevel);
    // Checked before Show, so an unknown level opens no empty dialog.
    if (!level) return;
    BoostInfoDialog& boosts = *GameScene::instance->boostInfoDialogScript;
    boosts.Show();
    boosts.InitBoostInfoDialog(level->ClanBoostsList, level->Level + 1);
}

void ClanInfo::JoinClan() {
    // A club at the limit is full, while a player exactly at the required level may join. Fullness
    // is tested first, so it is what a player who fails both is told.
    if (std::ssize(clanData->clanMembersData) >= DataManager::Config().maxMembersInClan) {
        Util::ShowToastMassage(StringsConstants::CLAN_IS_FULL);
    } else if (DataManager::User().level < clanData->requiredRating) {
        Util::ShowToastMassage(Util::Substitute(StringsConstants::LOW_LEVEL, clanData->requiredRating),
                               Constants::TOAST_TIME_SLOW);
    } else {
        AskToConfirm(StringsConstants::JOIN, StringsConstants::JOIN_CLAN_TITLE, Bind(this, &ClanInfo::JoinToClan));
    }
}

void ClanInfo::JoinToClan() {
    ClanManager::GetInstance().joinClan(clanData);
}

void ClanInfo::LeaveClan() {
    // An owner can leave only as the last member; with others still in the club the request ends
    // in a toast.
    if (ClanManager::isOwner(*clanData) && clanData->clanMembersData.size() > 1) {
        return Util::ShowToastMassage(StringsConstants::CANT_LEAVE_MESSAGE);
    }
    AskToConfirm(StringsConstants::LEAVE, StringsConstants::LEAVE_CLAN_TITLE, Bind(this, &ClanInfo::LeaveFromClan));
}

void ClanInfo::LeaveFromClan() {
    if (!ShowsOwnClub()) return;  // kicked out while the alert was open
    DialogManager::GetInstance().ShowLoadingScreen();
    ClanManager::GetInstance().leaveClan(*clanData);
    GameScene::instance->chatScript->hideNotificationImage();
}

}  // namespace nestvale
