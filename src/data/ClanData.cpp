/*
 * Builds a club from the server's JSON and words its access type for the player. The plain fields
 * and the banned ids are read in the initializer list and the members in the body, so a throw from
 * a plain field comes before the first member is read.
 */
#include "data/ClanData.h"

#include <nlohmann/json.hpp>

#include "util/Text.h"
#include "util/services/Services.h"

namespace nestvale {

using namespace Util;

namespace {

/// The ids up to the first that cannot be read.
std::vector<std::string> ReadBannedUsers(const Json& club) {
    std::vector<std::string> ids;
    const Json* banned = OptValue(club, "banned_users");
    if (!banned || !banned->is_array()) return ids;
    for (const Json& id : *banned) {
        // A null, list or object ends the reading instead of being skipped: 7, null, 9 yields one
        // entry.
        if (id.is_null() || id.is_structured()) break;
        ids.push_back(TextOf(id));
    }
    return ids;
}

}  // namespace

// The id is read as a number and kept as text, so a club without one gets "0". A missing icon
// becomes "flag-1".
ClanData::ClanData(const Json& json)
    : ownerId(OptInt(json, "owner_id", 0)),
      clanTypeId(OptInt(json, "clan_type_id", 0)),
      requiredRating(OptInt(json, "required_rating", 0)),
      clanLevel(OptInt(json, "level", 0)),
      currentCoin(OptInt(json, "current_coin", 0)),
      currentElixir(OptInt(json, "current_elixir", 0)),
      clanExp(OptInt(json, "exp", 0)),
      clanId(std::to_string(OptInt(json, "id", 0))),
      description(URLDecodeOrKeep(OptString(json, "description", ""))),
      name(URLDecodeOrKeep(OptString(json, "name", ""))),
      icon(OptString(json, "icon", FLAG + "1")),
      bannedUsersList(ReadBannedUsers(json)) {
    const Json* members = OptList(json, "members");
    if (!members) return;
    for (const Json& member : *members) {
        // Entries that are not objects are skipped and the loop goes on, but a malformed value
        // inside a member throws out of the whole club.
        if (member.is_object()) addNewClanMember(std::make_shared<ClanMemberData>(member));
    }
}

std::string ClanData::getClanAccessability() const {
    switch (clanTypeId) {
        case CLAN_TYPE_OPEN: return Services::GetTexts()->Get(UiText::anyone_can_join);
        case CLAN_TYPE_CAN_INVITE: return Services::GetTexts()->Get(UiText::invite_only);
        case CLAN_TYPE_CLOSED: return Services::GetTexts()->Get(UiText::Closed);
        default: return "ERROR CLAN TYPE ID RECEIVED!";
    }
}

}  // namespace nestvale
