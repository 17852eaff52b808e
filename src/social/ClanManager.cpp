/*
 * Runs the club commands and keeps the player's club record and the screens in step. Each command
 * sends one request, whose handler hides the loading screen before anything else. addMemberToClan,
 * removeMemberFromClan and setMemberRole change the record and the open club page; ClanChatManager
 * calls them too, for changes that chat messages report. The same change can therefore arrive
 * twice, and the second time must find nothing to do. Gaining a club restarts the chat, losing it
 * clears the chat.
 */
#include "social/ClanManager.h"

#include <nlohmann/json.hpp>

#include "data/ChatItemData.h"
#include "data/ClanData.h"
#include "data/ClanLevelData.h"
#include "data/ClanMemberData.h"
#include "data/DataManager.h"
#include "data/GoalData.h"
#include "data/UserData.h"
#include "rules/ActionManager.h"
#include "rules/GoalManager.h"
#include "screens/social/Chat.h"
#include "screens/social/ClanDialog.h"
#include "screens/social/ClanInfo.h"
#include "screens/social/FriendsDialog.h"
#include "screens/social/FriendsTab.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "social/AnswerStatus.h"
#include "social/ClanChatManager.h"
#include "util/Util.h"

namespace nestvale {
namespace {

std::shared_ptr<ClanMemberData> FindMember(const ClanData& club, const std::string& userId) {
    return FindRecord(club.clanMembersData, &ClanMemberData::userId, userId);
}

// Null both without a club and for someone the club does not list, so callers need a single test.
std::shared_ptr<ClanMemberData> FindOwnClubMember(const std::string& userId) {
    const auto& club = DataManager::User().clanData;
    return club ? FindMember(*club, userId) : nullptr;
}

bool PlayerHasRole(const ClanData& club, const std::string& role) {
    // The role is read from the club's own member list and not from `clanRole`, so the answer is
    // false for a club that does not list the player.
    const auto player = FindMember(club, DataManager::User().id);
    return player && player->role == role;
}

/// The club page, if its rows are those of the player's club.
Ref<ClanInfo> OwnClubPage() {
    const Ref<ClanInfo> page = GameScene::instance->clanDialog->clanInfo;
    return page->ShowsOwnClub() ? page : nullptr;
}

void HideClanDialog() {
    if (ClanDialog::instance && ClanDialog::instance->IsOpen) ClanDialog::instance->Hide();
}

/// Its rows offer an invitation only while the player is in a club.
void RebuildFriendsTabLater() {
    if (const auto& tab = GameScene::instance->friendsDialogScript->friendsTabScript) tab->update = true;
}

void CountJoinGoal() {
    GoalManager::getInstance().HandleGoal(GoalData::TYPE_JOIN_CHAT_ROOM);
}

const std::string& RoleChangeToast(const std::string& messageType) {
    if (messageType == ChatItemData::TYPE_KICK) return StringsConstants::WAS_KICKED_OUT;
    if (messageType == ChatItemData::TYPE_BAN) return StringsConstants::WAS_BANNED;
    // Whatever is not a kick, a ban or a demotion is announced as a promotion.
    return messageType == ChatItemData::TYPE_DEMOTE ? StringsConstants::WAS_DEMOTED : StringsConstants::WAS_PROMOTED;
}

}  // namespace

bool ClanManager::isOwner(const ClanData& clanData) {
    return PlayerHasRole(clanData, ClanMemberData::ROLE_OWNER);
}

bool ClanManager::isCoOwner(const ClanData& clanData) {
    return PlayerHasRole(clanData, ClanMemberData::ROLE_CO_OWNER);
}

bool ClanManager::isMember(const ClanData& clanData) {
    return PlayerHasRole(clanData, ClanMemberData::ROLE_MEMBER);
}

int ClanManager::getClanBoostForSpinUpgrade() const {
    const UserData& user = DataManager::User();
    // This test comes first because the next line reads through `clanData`. A level without a
    // record gives 0 as well.
    if (user.getClanId() == UserData::NO_CLAN_ID) return 0;
    const auto level = user.GetClanLevelDataByLevel(user.clanData->clanLevel);
    return level ? level->getBoostValueByType(ClubBoostData::BOOST_TYPE_SPIN_UPGRADE) : 0;
}

void ClanManager::searchClansByName(const std::string& text) {
    const auto onFound = [](const Json& answer) {
        DialogManager::GetInstance().HideLoadingScreen();
        const Json* clans = Util::OptList(answer, "clans");
        // An answer without a list sets the hint as for no hits.
        ClanDialog::instance->SetSearchHint(clans ? static_cast<int>(clans->size()) : 0);
        ClanDialog::instance->InitSearchList(answer);
    };
    HttpClientManager::GetInstance().SearchClansByName(text, NewRequest(this, onFound));
}

void ClanManager::createClan(const std::string& clanName, const std::string& clanSymbolId,
                             const std::string& clanDescription, const std::string& clanTypeId,
                             const std::string& requiredTrophies) {
    // The price becomes the player's to report in the step in which the club's answer is read, even at a next start.
    const Request request = NewRequest(this, &ClanManager::OnCreated);
    request->settles = ActionManager::PendingOf(ActionManager::ACTION_CREATE_CLAN);
    HttpClientManager::GetInstance().AddClanData(clanName, clanSymbolId, clanDescription, clanTypeId, requiredTrophies,
                                                 request);
}

void ClanManager::OnCreated(const Json& answer) {
    DialogManager::GetInstance().HideLoadingScreen();
    // The dialog closes on a refusal too; only the steps after the status check need a created
    // club.
    HideClanDialog();
    if (!IsOk(answer)) return;

    UserData& user = DataManager::User();
    // Club and role are set before the views are refreshed, because the chat restart in
    // updateClanAndChatViewAfterJoin asks for the history of the club found in UserData.
    user.clanData = std::make_shared<ClanData>(Util::GetObject(answer, "clan_data"));
    user.clanRole = ClanMemberData::ROLE_OWNER;
    ActionManager::instanse->ShowPendingAction(ActionManager::ACTION_CREATE_CLAN);
    Util::ShowToastMassage(StringsConstants::CREATED_CLAN);
    updateClanAndChatViewAfterJoin();
    CountJoinGoal();
}

void ClanManager::editClan(const std::string& clanSymbolId, const std::string& clanDescription, int clanTypeId,
                           const std::string& requiredTrophies) {
    // Built once, so that the server and the local record get the same icon text.
    const std::string icon = ClanData::FLAG + clanSymbolId;
    // Captures copies, since the parameters are references to the caller's strings and the answer
    // comes after this method has returned.
    const auto onEdited = [=, this](const Json& answer) {
        DialogManager::GetInstance().HideLoadingScreen();
        // Fetched when the answer arrives, as the player may have lost the club in the meantime.
        const auto club = DataManager::User().clanData;
        if (!IsOk(answer) || !club) return;

        club->clanTypeId = clanTypeId;
        club->description = clanDescription;
        club->icon = icon;
        club->requiredRating = Util::ParseInt(requiredTrophies);
        GameScene::instance->clanDialog->ResetCreateView();
        // This restarts the chat as well: its list is emptied and the history loaded again, though
        // the club is the same.
        updateClanAndChatViewAfterJoin();
    };
    HttpClientManager::GetInstance().EditClanData(DataManager::User().getClanId(), icon, clanDescription, clanTypeId,
                                                  requiredTrophies, NewRequest(this, onEdited));
}

void ClanManager::joinClan(const std::shared_ptr<ClanData>& clanData) {
    const UserData& user = DataManager::User();
    if (clanData->clanId != user.getClanId()) DialogManager::GetInstance().ShowLoadingScreen();
    // The handler holds the shared record, which keeps it alive until the answer comes.
    HttpClientManager::GetInstance().JoinClan(
        clanData->clanId, user.id, user.firstName, user.level, "0",
        NewRequest(this, [this, clanData](const Json& answer) { OnJoined(clanData, answer); }));
}

void ClanManager::OnJoined(const std::shared_ptr<ClanData>& clanData, const Json& answer) {
    DialogManager::GetInstance().HideLoadingScreen();
    // Handled apart from the other refusals because its toast names the rating that this club
    // requires.
    if (StatusOf(answer) == "low_rating") {
        return Util::ShowToastMassage(Util::Substitute(StringsConstants::LOW_LEVEL, clanData->requiredRating),
                                      Constants::TOAST_TIME_SLOW);
    }
    if (!IsOk(answer)) return ShowJoinRefusal(StatusOf(answer));

    // The player's own entry is added directly, since addMemberToClan turns down the player's id.
    clanData->addNewClanMember(std::make_shared<ClanMemberData>(Util::GetObject(answer, "clan_member")));
    UserData& user = DataManager::User();
    user.clanData = clanData;
    user.clanRole = ClanMemberData::ROLE_MEMBER;
    updateClanAndChatViewAfterJoin();
    CountJoinGoal();
}

// A status that is not listed here, the empty one included, shows no toast.
void ClanManager::ShowJoinRefusal(const std::string& status) {
    if (status == "no_clan") {
        Util::ShowToastMassage(StringsConstants::NO_CLAN_MESSAGE);
    } else if (status == "full_clan") {
        Util::ShowToastMassage(StringsConstants::CLAN_IS_FULL);
    } else if (status == "banned_user") {
        Util::ShowToastMassage(StringsConstants::HAVE_BEEN_BANNED, Constants::TOAST_TIME_SLOW);
    }
}

void ClanManager::leaveClan(const ClanData& clanData) {
    const UserData& user = DataManager::User();
    if (clanData.clanId != user.getClanId()) return;

    // Takes no answer and so looks at no status: whatever the server replies, the player leaves
    // locally.
    const auto onAnyAnswer = [this] {
        DialogManager::GetInstance().HideLoadingScreen();
        // Stops the timer; the next Restart sets a new one.
        ClanChatManager::GetInstance().RemovePullRequests();
        // If a chat message has already taken the player out, this finds no club and changes
        // nothing.
        removeMemberFromClan(DataManager::User().id);
    };
    HttpClientManager::GetInstance().LeaveClan(clanData.clanId, user.id, user.firstName, user.clanRole,
                                               NewRequest(this, onAnyAnswer));
}

void ClanManager::promoteOrDemoteUser(const std::shared_ptr<ClanData>& clanData, const ClanMemberData& clanMemberData,
                                      const std::string& role, const std::string& messageType,
                                      const std::string& clanId) {
    const auto onAnswer = [=, this, memberId = clanMemberData.userId](const Json& answer) {
        DialogManager::GetInstance().HideLoadingScreen();
        // Compares the record and not its id: an answer that arrives after the player has left or
        // changed clubs is dropped.
        if (!IsOk(answer) || clanData != DataManager::User().clanData) return;

        // Has to precede the merge. If the answer carries the kick itself, merging first would
        // remove the member, and ApplyRoleChange would then find nobody and show no toast.
        ApplyRoleChange(memberId, role, messageType);
        ClanChatManager::GetInstance().UpdateMessages(answer);
        HideClanDialog();
    };
    const UserData& user = DataManager::User();
    HttpClientManager::GetInstance().SetRoleInClan(
        user.id, clanMemberData.userId, user.firstName, clanMemberData.name, role, messageType, clanId, user.clanRole,
        ClanChatManager::GetInstance().lastTimeStamp, NewRequest(this, onAnswer));
}

void ClanManager::ApplyRoleChange(const std::string& memberId, const std::string& role,
                                  const std::string& messageType) {
    // This shared pointer keeps the member alive after the removal below, so that the toast can
    // still name them.
    const auto member = FindOwnClubMember(memberId);
    if (!member) return;

    // Entered while the club is certain to be there; the removal that follows drops it if the
    // member is the player.
    if (messageType == ChatItemData::TYPE_BAN) DataManager::User().clanData->bannedUsersList.push_back(memberId);
    if (messageType == ChatItemData::TYPE_BAN || messageType == ChatItemData::TYPE_KICK) {
        removeMemberFromClan(memberId);
    } else {
        setMemberRole(memberId, role);
    }
    Util::ShowToastMassage(Util::Substitute(RoleChangeToast(messageType), member->name));
}

void ClanManager::addMemberToClan(const std::shared_ptr<ClanMemberData>& member) {
    const UserData& user = DataManager::User();
    // The player's own entry comes with the join answer, and a member already listed is not added
    // twice when a message repeats the news.
    if (!user.clanData || member->userId == user.id || FindOwnClubMember(member->userId)) return;

    user.clanData->addNewClanMember(member);
    if (const auto page = OwnClubPage()) page->AddMemberItem(member);
}

void ClanManager::removeMemberFromClan(const std::string& memberId) {
    UserData& user = DataManager::User();
    // Looked up before the erasure, because the club page needs the record to find its row.
    const auto member = FindOwnClubMember(memberId);
    if (member) std::erase(user.clanData->clanMembersData, member);

    // The player is out even of a club whose record came without its members.
    if (user.clanData && memberId == user.id) {
        // Clearing the club also silences the chat: after a kick reported by a message the timer
        // still runs, but its handler returns at once without `clanData`.
        user.clanRole.clear();
        user.clanData = nullptr;
        updateClanAndChatViewAfterLeave();
    } else if (const auto page = OwnClubPage(); page && member) {
        page->RemoveMemberItem(*member);
    }
}

void ClanManager::setMemberRole(const std::string& memberId, const std::string& role) {
    const auto member = FindOwnClubMember(memberId);
    if (!member) return;

    member->role = role;
    // The player's role is held twice: the member list answers isOwner and its siblings, while
    // `clanRole` is sent along with requests. Both have to change together.
    if (memberId == DataManager::User().id) DataManager::User().clanRole = role;
    if (const auto page = OwnClubPage()) page->UpdateItemRole(*member);
}

// Expects UserData to hold the club already. Creating, editing and joining all end here.
void ClanManager::updateClanAndChatViewAfterJoin() {
    GameScene& scene = *GameScene::instance;
    scene.clanDialog->update = true;
    scene.clanDialog->InitMyRoomView();
    ClanChatManager::GetInstance().Restart();
    scene.InitClubButtonExpBar();
    RebuildFriendsTabLater();
}

// Called from removeMemberFromClan once the club is null, whether the player left or was removed
// by others.
void ClanManager::updateClanAndChatViewAfterLeave() {
    GameScene& scene = *GameScene::instance;
    scene.chatScript->hideNotificationImage();
    scene.chatScript->ClearAllChatItems();
    scene.chatScript->InitChat();
    // A closed dialog loads the join list when it is next opened.
    if (scene.clanDialog->IsOpen) scene.clanDialog->ActivateJoinView(true);
    RebuildFriendsTabLater();
    scene.InitClubButtonExpBar();
}

}  // namespace nestvale
