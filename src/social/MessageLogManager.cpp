/*
 * Sends club invitations and works through those received. An invitation carries the club's
 * details as JSON text, so accepting needs only the message itself. The join's answer then decides
 * whether the player's club record changes and whether the message is used up. The server is asked
 * to remove a message before it leaves the local list.
 */
#include "social/MessageLogManager.h"

#include <nlohmann/json.hpp>

#include "data/ClanData.h"
#include "data/ClanMemberData.h"
#include "data/DataManager.h"
#include "data/MessageLogData.h"
#include "data/UserData.h"
#include "engine/GameObject.h"
#include "screens/social/ClanDialog.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "social/AnswerStatus.h"
#include "social/ClanManager.h"
#include "util/Util.h"

namespace nestvale {

void MessageLogManager::SendInviteToCLubMessage(const std::string& friendID) {
    const auto report = [](bool isSent) {
        Util::ShowToastMassage(isSent ? StringsConstants::success : StringsConstants::failure,
                               Constants::TOAST_TIME_SLOW);
        DialogManager::GetInstance().HideLoadingScreen();
    };
    const UserData& user = DataManager::User();
    // The report also hides the loading screen, so this early exit must go through it too.
    if (!user.clanData) return report(false);  // kicked out while the confirmation was open

    const ClanData& club = *user.clanData;
    const Json extra{{"clan_id", club.clanId},
                     {"clan_name", club.name},
                     {"icon", club.icon},
                     {"requiredRating", club.requiredRating},
                     {"banned_users", club.bannedUsersList}};
    const Json actions{{"action_1", ACTION_ACCEPT}, {"action_2", ACTION_REJECT}};
    // An answer with an empty status counts as sent; any other status that is not OK shows the
    // failure toast.
    HttpClientManager::GetInstance().SendInboxMessage(
        friendID, user.firstName, TYPE_INVITE_TO_CLAN, Util::ToJsonText(extra), Util::ToJsonText(actions),
        NewRequest(this, [report](const Json& answer) { report(IsOk(answer) || StatusOf(answer).empty()); }));
}

void MessageLogManager::GetInboxMessages() {
    HttpClientManager::GetInstance().GetUserMessages(NewRequest(this, &MessageLogManager::OnInboxLoaded));
}

// Appends without clearing the list, which relies on the inbox being fetched once. An empty inbox
// leaves the notification and the club sprite untouched.
void MessageLogManager::OnInboxLoaded(const Json& answer) {
    const Json* messages = Util::OptList(answer, "message_log");
    if (!IsOk(answer) || !messages || messages->empty()) return;

    GameScene::instance->clanDialog->ShowInboxNotification();
    GameScene::instance->clubInfoSprite->SetActive(true);
    for (const Json& message : *messages) inboxMessages.push_back(std::make_shared<MessageLogData>(message));
}

void MessageLogManager::AcceptInvitation(const std::shared_ptr<MessageLogData>& logData) {
    // Without the extra part there is no club id to join.
    if (!logData->extra) return;

    DialogManager::GetInstance().ShowLoadingScreen();
    const UserData& user = DataManager::User();
    HttpClientManager::GetInstance().JoinClan(
        logData->extra->clanId, user.id, user.firstName, user.level, "1",
        NewRequest(this, [this, logData](const Json& answer) { OnAccepted(logData, answer); }));
}

void MessageLogManager::OnAccepted(const std::shared_ptr<MessageLogData>& logData, const Json& answer) {
    DialogManager::GetInstance().HideLoadingScreen();
    const std::string status = StatusOf(answer);
    // The invitation stays in the inbox here, so the player can try again after reaching the
    // required level.
    if (status == "low_rating") {
        const std::string level = Util::OptString(answer, "required_rating", "");
        return Util::ShowToastMassage(Util::Substitute(StringsConstants::REQUIRED_INVITE_LEVEL, level),
                                      Constants::TOAST_TIME_SLOW);
    }

    if (const Json* club = Util::OptObject(answer, "clan"); club && IsOk(answer)) {
        UserData& user = DataManager::User();
        // The record and the role are set before the views are updated, so that these can show the
        // new club.
        user.clanData = std::make_shared<ClanData>(*club);
        user.clanRole = ClanMemberData::ROLE_MEMBER;
        ClanManager::GetInstance().updateClanAndChatViewAfterJoin();
    }
    // A joined, vanished or full club makes the invitation useless. RemoveMessage brings the
    // loading screen back until its own answer, which is why it was hidden at the start and not at
    // the end.
    if (IsOk(answer) || status == "no_clan" || status == "full_clan") RemoveMessage(logData);
    ClanManager::ShowJoinRefusal(status);
}

void MessageLogManager::RemoveMessage(const std::shared_ptr<MessageLogData>& data) {
    // The answer is not looked at, so the message leaves the list even if the server reports an
    // error. The captured copy keeps the record alive until then, and std::erase finds it by
    // pointer, not by content.
    const auto onAnyAnswer = [this, data] {
        DialogManager::GetInstance().HideLoadingScreen();
        std::erase(inboxMessages, data);
        GameScene::instance->clanDialog->InitInboxView();
    };
    DialogManager::GetInstance().ShowLoadingScreen();
    HttpClientManager::GetInstance().RemoveInboxMessage(data->id, NewRequest(this, onAnyAnswer));
}

}  // namespace nestvale
