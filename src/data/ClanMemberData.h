#pragma once

#include <string>

#include "util/Json.h"

namespace nestvale {

/// One member of a club.
struct ClanMemberData {
    // Records and requests carry these words as they are; only `RoleText` translates them.
    static inline const std::string ROLE_OWNER = "owner";
    static inline const std::string ROLE_CO_OWNER = "co-owner";
    static inline const std::string ROLE_MEMBER = "member";
    // Not roles, but sent in place of one.
    static inline const std::string ROLE_KICK = "kick";
    static inline const std::string ROLE_BAN = "ban";

    ClanMemberData() = default;
    /// Throws for a malformed value.
    explicit ClanMemberData(const Json& json);

    /// How a role word is shown; an unknown one is shown as it is.
    static std::string RoleText(const std::string& role);

    int rating = 0;
    int level = 0;
    std::string userId;
    std::string role;
    std::string name;
};

}  // namespace nestvale
