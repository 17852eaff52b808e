/*
 * Reads one club member and translates role words for display.
 */
#include "data/ClanMemberData.h"

#include "util/services/Services.h"

namespace nestvale {

using namespace Util;

// A record without a user id gets "0", while a default-constructed member has an empty one.
ClanMemberData::ClanMemberData(const Json& json)
    : rating(OptInt(json, "rating", 0)),
      level(OptInt(json, "level", 0)),
      userId(OptString(json, "user_id", "0")),
      role(OptString(json, "role", "")),
      name(OptString(json, "name", "")) {}

std::string ClanMemberData::RoleText(const std::string& role) {
    if (role == ROLE_OWNER) return Services::GetTexts()->Get(UiText::owner);
    if (role == ROLE_CO_OWNER) return Services::GetTexts()->Get(UiText::CO_OWNER);
    if (role == ROLE_MEMBER) return Services::GetTexts()->Get(UiText::member);
    // Reached by "kick", "ban" and the empty role of an incomplete record too.
    return role;
}

}  // namespace nestvale
