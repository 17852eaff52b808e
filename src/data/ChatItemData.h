#pragma once

#include <memory>
#include <string>

#include "util/Json.h"

namespace nestvale {

/// One message of the club chat: something a member wrote, or something that happened in the club.
struct ChatItemData {
    static inline const std::string TYPE_MESSAGE = "message";
    static inline const std::string TYPE_STICKER = "sticker";
    static inline const std::string TYPE_PROMOTE = "promote";
    static inline const std::string TYPE_DEMOTE = "demote";
    static inline const std::string TYPE_KICK = "kick";
    static inline const std::string TYPE_JOIN = "join";
    static inline const std::string TYPE_LEAVE = "leave";
    static inline const std::string TYPE_BAN = "ban";
    static inline const std::string TYPE_DONATE_MONEY = "donate_money";
    static inline const std::string TYPE_ASK_FOR_REVENGE = "ask_for_revenge";
    static inline const std::string TYPE_ACCEPT_REVENGE = "accept_revenge";
    static inline const std::string TYPE_CLAN_REVENGE_RESULT = "clan_revenge_result";
    static inline const std::string TYPE_ASK_TROOPS = "ask_troops";
    static inline const std::string TYPE_SHARE_FIGHT_RESULT = "share_fight_log";
    static inline const std::string TYPE_ADD_CLUB_EXP = "add_club_exp";

    ChatItemData() = default;
    /// Throws for a malformed value.
    explicit ChatItemData(const Json& json);

    /// The server's time in seconds, perhaps with a fraction: compare it as a number.
    std::string timestamp = "0";
    std::string userName;
    std::string message;
    std::string userId;
    std::string messageType;
    /// The member whom an action was done to.
    std::string targetName;
    std::string targetUserId;
    /// The sender's role word.
    std::string role;
    std::string messageId;
    /// An object or null: the new member of a join, the amount of added club experience.
    std::shared_ptr<const Json> extraObject;
};

}  // namespace nestvale
