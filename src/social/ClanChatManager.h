#pragma once

#include <memory>
#include <string>

#include "data/Records.h"
#include "engine/Singleton.h"
#include "server/RequestObject.h"
#include "util/Json.h"

namespace nestvale {

class Timer;
struct ChatItemData;

/// The chat of the player's club. It loads the history once, then polls for whatever is newer than its cursor. Messages
/// also report who came, went or changed role and what experience the club gained, and merging them applies that.
class ClanChatManager : public Singleton<ClanChatManager> {
public:
    ClanChatManager() { isChatMessageReceived = false; }

    /// Whether messages arrived while the chat panel was closed.
    static inline bool isChatMessageReceived = false;

    /// The messages that are shown, newest first.
    Records<ChatItemData> chatItemDataList;
    /// The cursor: the time of the newest message taken, in the server's own spelling.
    std::string lastTimeStamp = "0";
    /// What the last merge added to the list.
    int recievedMessagesCount = 0;
    bool isNewMessageRecieved = false;

    /// Whether messages of that type are shown; the others only act.
    static bool checkMessageType(const std::string& type);

    /// Forgets the messages and follows the player's club from its history on.
    void Restart();
    void PreloadMessages();
    /// Also empties the list.
    void SetTimerForEventPooling();
    void RemovePullRequests();

    void SendChatMessage(const std::string& message, const std::string& messageType);
    /// Merges the "messages" of an answer. Until the history is there it does nothing, since old events would act
    /// again.
    void UpdateMessages(const Json& response);
    void RemoveChatItemData(const std::string& messageId, const std::string& type);

private:
    enum class History { Missing, Requested, Loaded };

    void OnPullMesaageHandler();
    /// A request whose answer is merged, unless the player has left the club by then.
    Request NewMergeRequest();
    void OnPreloaded(const Json& answer);
    void Act(const ChatItemData& item);
    void UpdateClanDataByMessage(const ChatItemData& item);
    void PutFirst(const std::shared_ptr<ChatItemData>& item);
    bool IsNewMessageRecieved(int messagesCount);

    std::shared_ptr<Timer> pullMessageTimer;
    History history = History::Missing;
    /// Counts the preloads, so that an overtaken one is told from the latest.
    int preloadNumber = 0;
};

}  // namespace nestvale
