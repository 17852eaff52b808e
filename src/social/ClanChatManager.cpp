/*
 * Keeps the club chat current by polling. Restart resets the cursor, asks for the history and sets
 * a timer, whose ticks ask for newer messages or, if the history is missing, for the history
 * again. The answers to polls and to sent messages end in UpdateMessages, which lists the entries
 * of shown types and applies what they report to the club through ClanManager. `history` and
 * `preloadNumber` decide which answers still count.
 */
#include "social/ClanChatManager.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "data/ChatItemData.h"
#include "data/ClanMemberData.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/Log.h"
#include "screens/social/Chat.h"
#include "screens/social/ClanDialog.h"
#include "screens/social/ClanInfo.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "social/AnswerStatus.h"
#include "social/ClanManager.h"
#include "util/Global.h"
#include "util/Timer.h"
#include "util/Util.h"

namespace nestvale {
namespace {

// Joins, leaves and club experience are absent here, so they act without being shown. The table
// holds the addresses of the strings, and their contents are read only when checkMessageType
// compares them.
constexpr std::array LISTED_TYPES{
    &ChatItemData::TYPE_MESSAGE,        &ChatItemData::TYPE_STICKER,
    &ChatItemData::TYPE_PROMOTE,        &ChatItemData::TYPE_DEMOTE,
    &ChatItemData::TYPE_KICK,           &ChatItemData::TYPE_BAN,
    &ChatItemData::TYPE_DONATE_MONEY,   &ChatItemData::TYPE_ASK_FOR_REVENGE,
    &ChatItemData::TYPE_ACCEPT_REVENGE, &ChatItemData::TYPE_CLAN_REVENGE_RESULT,
    &ChatItemData::TYPE_ASK_TROOPS,     &ChatItemData::TYPE_SHARE_FIGHT_RESULT,
};

/// Visits the entries of an answer, oldest first. One that cannot be read is skipped, or it would block the chat.
template <typename Visitor>
void ForEachMessage(const Json& answer, Visitor visit) {
    const Json* messages = Util::OptList(answer, "messages");
    if (!messages) return;
    // The reverse walk lets a visitor put each entry at the front of the list and still end with
    // the newest on top.
    for (auto entry = messages->rbegin(); entry != messages->rend(); ++entry) {
        try {
            visit(*entry);
        } catch (const std::exception& failure) {
            Log::Warning("Skipped a chat message: {}", failure.what());
        }
    }
}

// An entry without a timestamp reads as "0", which UpdateMessages takes for already seen.
std::string TimestampOf(const Json& entry) {
    return Util::OptString(entry, "timestamp", "0");
}

}  // namespace

bool ClanChatManager::checkMessageType(const std::string& type) {
    return std::ranges::any_of(LISTED_TYPES, [&](const std::string* listed) { return *listed == type; });
}

void ClanChatManager::Restart() {
    // Reset before the preload, because that request carries the cursor.
    lastTimeStamp = std::string("0");
    PreloadMessages();
    SetTimerForEventPooling();
}

void ClanChatManager::SetTimerForEventPooling() {
    chatItemDataList.clear();
    // The previous timer has to be disposed of before its pointer is overwritten, or both would go
    // on polling.
    RemovePullRequests();
    pullMessageTimer = std::make_shared<Timer>(static_cast<float>(DataManager::Config().pullingSeconds), true);
    pullMessageTimer->completeTimerHandler += Bind(this, &ClanChatManager::OnPullMesaageHandler);
    GameScene::instance->AddUpdateable(pullMessageTimer);
}

void ClanChatManager::RemovePullRequests() {
    if (pullMessageTimer) pullMessageTimer->Dispose();
}

void ClanChatManager::OnPullMesaageHandler() {
    const UserData& user = DataManager::User();
    if (!user.clanData || Global::currentViewMode != Global::viewModeUser) return;

    // While a preload is under way neither branch applies, so a tick does not send a second one.
    if (history == History::Missing) {
        PreloadMessages();
    } else if (history == History::Loaded) {
        HttpClientManager::GetInstance().PullMessage(lastTimeStamp, user.getClanId(), NewMergeRequest());
    }
}

// Adds nothing to the list itself. The answer is merged like that of a poll, and the message shows
// up once an answer contains it.
void ClanChatManager::SendChatMessage(const std::string& message, const std::string& messageType) {
    // The server stores the text still encoded once, and every reader decodes it.
    const UserData& user = DataManager::User();
    HttpClientManager::GetInstance().SendChatMessage(messageType, Util::UrlEncode(message), user.getClanId(),
                                                     user.firstName, user.id, user.clanRole, lastTimeStamp, "",
                                                     NewMergeRequest());
}

Request ClanChatManager::NewMergeRequest() {
    // The club is noted when the request is made. An answer for club 7 that arrives when the
    // player is already in club 9 is dropped, so its joins and kicks cannot touch the wrong club.
    return NewRequest(this, [this, clanId = DataManager::User().getClanId()](const Json& answer) {
        if (IsOk(answer) && clanId == DataManager::User().getClanId()) UpdateMessages(answer);
    });
}

void ClanChatManager::PreloadMessages() {
    history = History::Requested;
    // If Restart sends preload 2 while preload 1 is still out, the answer to 1 finds
    // `preloadNumber` at 2 and is ignored.
    const int number = ++preloadNumber;
    const Request request = NewRequest(this, [this, number](const Json& answer) {
        if (number == preloadNumber && DataManager::User().clanData && IsOk(answer)) OnPreloaded(answer);
    });
    request->onCompleted += OnMainThread(this, [this, number] {
        // A preload that completes without having been taken returns to Missing, so a later tick
        // tries again.
        if (number == preloadNumber && history == History::Requested) history = History::Missing;
    });
    HttpClientManager::GetInstance().PullMessage(lastTimeStamp, DataManager::User().getClanId(), request);
}

void ClanChatManager::OnPreloaded(const Json& answer) {
    double newest = 0;
    // The history is only listed and not passed to Act, since old joins and kicks would change the
    // club a second time.
    ForEachMessage(answer, [&](const Json& entry) {
        newest = Util::ParseDouble(TimestampOf(entry));
        lastTimeStamp = TimestampOf(entry);
        const auto item = std::make_shared<ChatItemData>(entry);
        if (checkMessageType(item->messageType)) chatItemDataList.insert(chatItemDataList.begin(), item);
    });
    // An empty history counts as loaded too; from here on polls may merge.
    history = History::Loaded;

    Chat& chat = *GameScene::instance->chatScript;
    if (chat.isOpen) chat.InitChat();
    // `newest` holds the time of the last entry visited and stays 0 for an empty history. The flag
    // is set even with the panel open, the image only while it is closed.
    if (DataManager::User().oldLastOnline < newest) {
        isChatMessageReceived = true;
        if (!chat.isOpen) chat.showNotificationImage();
    }
}

void ClanChatManager::UpdateMessages(const Json& response) {
    if (history != History::Loaded) return;

    // Fixed before the loop, so that entries with equal times are all taken. With a cursor of 100
    // and entries at 100, 101 and 101, the first is skipped and both others are merged, although
    // `lastTimeStamp` is 101 after the first of them.
    const double cursor = Util::ParseDouble(lastTimeStamp);
    int listed = 0;
    ForEachMessage(response, [&](const Json& entry) {
        if (Util::ParseDouble(TimestampOf(entry)) <= cursor) return;
        // Moved before the entry is parsed, so an unreadable one is passed for good and not asked
        // for again by every poll.
        lastTimeStamp = TimestampOf(entry);
        const auto item = std::make_shared<ChatItemData>(entry);
        if (checkMessageType(item->messageType)) {
            PutFirst(item);
            ++listed;
        }
        Act(*item);
    });

    isNewMessageRecieved = IsNewMessageRecieved(listed);
    recievedMessagesCount = listed;
    if (listed > 0) GameScene::instance->chatScript->InitChat();
}

void ClanChatManager::PutFirst(const std::shared_ptr<ChatItemData>& item) {
    // A message with a known id replaces its older copy and moves to the top. Those without an id
    // are exempt, or each would erase the others.
    if (!item->messageId.empty()) {
        std::erase_if(chatItemDataList, [&](const auto& stored) { return stored->messageId == item->messageId; });
    }
    chatItemDataList.insert(chatItemDataList.begin(), item);
}

void ClanChatManager::Act(const ChatItemData& item) {
    UpdateClanDataByMessage(item);
    // Tested only after the update above, which may have taken the player out of the club.
    if (!item.extraObject || !DataManager::User().clanData) return;

    if (item.messageType == ChatItemData::TYPE_JOIN) {
        ClanManager::GetInstance().addMemberToClan(std::make_shared<ClanMemberData>(*item.extraObject));
    } else if (item.messageType == ChatItemData::TYPE_ADD_CLUB_EXP) {
        const auto exp = Util::OptString(*item.extraObject, "exp");
        if (!exp) return;
        GameScene::instance->clanDialog->clanInfo->ChangeClanExpAndLevel(*exp);
        GameScene::instance->SetClubSlider();
    }
}

// A leave names the one who went in `userId`; the other types name the person concerned in
// `targetUserId`. ClanManager ignores a member who is no longer listed, so a change already made
// by a command does no harm here.
void ClanChatManager::UpdateClanDataByMessage(const ChatItemData& item) {
    ClanManager& clans = ClanManager::GetInstance();
    const std::string& type = item.messageType;
    if (type == ChatItemData::TYPE_LEAVE) {
        clans.removeMemberFromClan(item.userId);
    } else if (type == ChatItemData::TYPE_KICK || type == ChatItemData::TYPE_BAN) {
        clans.removeMemberFromClan(item.targetUserId);
    } else if (type == ChatItemData::TYPE_DEMOTE) {
        clans.setMemberRole(item.targetUserId, ClanMemberData::ROLE_MEMBER);
    } else if (type == ChatItemData::TYPE_PROMOTE) {
        clans.setMemberRole(item.targetUserId, ClanMemberData::ROLE_CO_OWNER);
    }
}

bool ClanChatManager::IsNewMessageRecieved(int messagesCount) {
    if (messagesCount <= 0) return false;
    if (!GameScene::instance->chatScript->isOpen) isChatMessageReceived = true;
    return true;
}

void ClanChatManager::RemoveChatItemData(const std::string& messageId, const std::string& type) {
    // Both id and type must match, and at most one entry goes. The chat panel is not redrawn here.
    const auto found = std::ranges::find_if(
        chatItemDataList, [&](const auto& item) { return item->messageId == messageId && item->messageType == type; });
    if (found != chatItemDataList.end()) chatItemDataList.erase(found);
}

}  // namespace nestvale
