#pragma once

#include <optional>
#include <string>

#include "util/Json.h"

namespace nestvale {

/// The club that an invitation is to.
struct ClanMessageData {
    std::string clanId;
    std::string clanName;
    std::string clanIcon;
};

/// One message of the club inbox.
struct MessageLogData {
    static inline const std::string INVITE_TO_CLAN = "invite_to_clan";

    /// Throws for a malformed value.
    explicit MessageLogData(const Json& jsonObject);

    std::string id;
    std::string senderName;
    std::string senderId;
    std::string type;
    std::string message;
    std::string dateSent;
    /// Invitations only.
    std::optional<ClanMessageData> extra;
};

}  // namespace nestvale
