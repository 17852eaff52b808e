#pragma once

#include <memory>
#include <string>

#include "data/Records.h"
#include "engine/Singleton.h"
#include "util/Json.h"

namespace nestvale {

struct MessageLogData;

/// The player's inbox, which holds invitations to clubs. It is fetched once per start.
class MessageLogManager : public Singleton<MessageLogManager> {
public:
    static constexpr const char* ACTION_ACCEPT = "accept";
    static constexpr const char* ACTION_REJECT = "reject";
    static constexpr const char* TYPE_INVITE_TO_CLAN = "invite_to_clan";

    Records<MessageLogData> inboxMessages;

    /// Invites that player to the player's club. The answer hides the loading screen and shows a toast.
    void SendInviteToCLubMessage(const std::string& friendID);
    void GetInboxMessages();
    void AcceptInvitation(const std::shared_ptr<MessageLogData>& logData);
    void RemoveMessage(const std::shared_ptr<MessageLogData>& data);

private:
    void OnInboxLoaded(const Json& answer);
    void OnAccepted(const std::shared_ptr<MessageLogData>& logData, const Json& answer);
};

}  // namespace nestvale
