/*
 * Shows one member as a row and opens a panel of actions on it when the row is clicked. At most
 * one panel is open, because the open one is kept in a variable shared by the rows. Which actions
 * appear depends on the player's rank and the member's. Apart from a visit, an action asks for
 * confirmation first and then goes through ChangeRole to ClanManager.
 */
#include "screens/social/ClanMemberItem.h"

#include "data/ChatItemData.h"
#include "data/ClanData.h"
#include "data/ClanMemberData.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/ui/Widgets.h"
#include "screens/social/AskToConfirm.h"
#include "screens/social/ClanDialog.h"
#include "screens/social/ClubViews.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "social/ClanManager.h"
#include "util/Text.h"

namespace nestvale {
namespace {

// A role other than owner or co-owner, known or not, gets the plain member's emblem.
const char* EmblemOf(const std::string& role) {
    if (role == ClanMemberData::ROLE_OWNER) return "role_owner";
    return role == ClanMemberData::ROLE_CO_OWNER ? "role_co_owner" : "icon_bird";
}

}  // namespace

void ClanMemberItem::OnAdded() {
    const auto bind = [this](const char* name, void (ClanMemberItem::*onClick)()) {
        const Ref<ui::Button> button = ui::Find<ui::Button>(*this, name);
        button->onClick += Bind(this, onClick);
        return button;
    };
    bind("Member", &ClanMemberItem::InitMemberItemListener);
    visitButton = bind("Visit", &ClanMemberItem::Visit);
    promoteButton = bind("Promote", &ClanMemberItem::Promote);
    demoteButton = bind("Demote", &ClanMemberItem::Demote);
    kickOutButton = bind("Kick Out", &ClanMemberItem::KickOut);
    banButton = bind("Ban", &ClanMemberItem::Ban);
    ui::Find(*this, "Actions", controlPanel);
}

void ClanMemberItem::InitMemberItem(std::shared_ptr<ClanMemberData> member, std::shared_ptr<ClanData> club) {
    clanMemberData = std::move(member);
    clanData = std::move(club);
    ui::Find<ui::Label>(*this, "Level")->SetText(std::to_string(clanMemberData->level));
    ui::Find<ui::Label>(*this, "Name")->SetText(clanMemberData->name);
    // Comes after clanMemberData is set, because it asks for the user id.
    UpdateRole(clanMemberData->role);
}

const std::string& ClanMemberItem::GetUserId() const {
    return clanMemberData->userId;
}

void ClanMemberItem::UpdateRole(const std::string& role) {
    ui::Find<ui::Label>(*this, "Role")->SetText(ClanMemberData::RoleText(role));
    ui::Find<ui::Sprite>(*this, "Emblem")->SetSprite(EmblemOf(role));
    // An open panel was laid out for the old roles. A change to this row's member closes the panel
    // if it is here, and a change to the player's own role closes it on whichever row it is, since
    // the player's rights decide the buttons.
    if (currentPanel == controlPanel || GetUserId() == DataManager::User().id) ResetCurrentPanel();
}

void ClanMemberItem::ResetCurrentPanel() {
    if (currentPanel) currentPanel->SetVisible(false);
    currentPanel = nullptr;
}

void ClanMemberItem::InitMemberItemListener() {
    ResetCurrentPanel();
    if (GetUserId() == DataManager::User().id) return;  // there is nothing to do to oneself

    // A co-owner can promote or kick out an ordinary member, but can ban nobody and can only visit
    // another co-owner. The owner can promote a member, demote a co-owner, and kick out or ban
    // either. On the owner's row just Visit remains.
    const bool byOwner = ClanManager::isOwner(*clanData);
    const bool overMember =
        clanMemberData->role == ClanMemberData::ROLE_MEMBER && (byOwner || ClanManager::isCoOwner(*clanData));
    const bool overCoOwner = clanMemberData->role == ClanMemberData::ROLE_CO_OWNER && byOwner;
    visitButton->SetVisible(true);
    promoteButton->SetVisible(overMember);
    demoteButton->SetVisible(overCoOwner);
    kickOutButton->SetVisible(overMember || overCoOwner);
    banButton->SetVisible(byOwner && (overMember || overCoOwner));

    currentPanel = controlPanel;
    controlPanel->SetVisible(true);
    GetObject().GetComponentInParents<ui::ScrollView>()->Reveal(*controlPanel);
}

void ClanMemberItem::Visit() {
    VisitPlayer(clanMemberData->userId, clanMemberData->name);
    ClanDialog::instance->Hide();
}

void ClanMemberItem::Promote() {
    Ask(StringsConstants::SURE_TO_PROMOTE, &ClanMemberItem::PromoteUser);
}

void ClanMemberItem::Demote() {
    Ask(StringsConstants::SURE_TO_DEMOTE, &ClanMemberItem::DemoteUser);
}

void ClanMemberItem::KickOut() {
    Ask(StringsConstants::SURE_TO_KICK_OUT, &ClanMemberItem::KickOutUser);
}

void ClanMemberItem::Ban() {
    Ask(StringsConstants::SURE_TO_BAN, &ClanMemberItem::BanUser);
}

// Bind holds the follow-up method until the player confirms, so nothing is sent before that.
void ClanMemberItem::Ask(const std::string& question, void (ClanMemberItem::*onOk)()) {
    AskToConfirm("", Util::Substitute(question, clanMemberData->name), Bind(this, onOk));
}

void ClanMemberItem::PromoteUser() {
    ChangeRole(ClanMemberData::ROLE_CO_OWNER, ChatItemData::TYPE_PROMOTE);
}

void ClanMemberItem::DemoteUser() {
    ChangeRole(ClanMemberData::ROLE_MEMBER, ChatItemData::TYPE_DEMOTE);
}

void ClanMemberItem::KickOutUser() {
    ChangeRole(ClanMemberData::ROLE_KICK, ChatItemData::TYPE_KICK);
}

void ClanMemberItem::BanUser() {
    ChangeRole(ClanMemberData::ROLE_BAN, ChatItemData::TYPE_BAN);
}

// Kicking out and banning are sent as role changes too, told apart by the role and message type.
// The row is not redrawn here; that is done by UpdateRole, which ClanInfo::UpdateItemRole calls.
void ClanMemberItem::ChangeRole(const std::string& role, const std::string& messageType) {
    DialogManager::GetInstance().ShowLoadingScreen();
    ClanManager::GetInstance().promoteOrDemoteUser(clanData, *clanMemberData, role, messageType, clanData->clanId);
}

}  // namespace nestvale
