#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/ClanMemberData.h"
#include "data/Records.h"
#include "util/Json.h"

namespace nestvale {

/// A club: a group of players with a chat and a level of its own.
struct ClanData {
    static constexpr int CLAN_TYPE_OPEN = 1;
    static constexpr int CLAN_TYPE_CAN_INVITE = 2;
    static constexpr int CLAN_TYPE_CLOSED = 3;
    /// Followed by 1 to 20, names a club flag.
    static inline const std::string FLAG = "flag-";

    ClanData() = default;
    /// Throws for a malformed value.
    explicit ClanData(const Json& json);

    /// Who may join, in the player's language.
    std::string getClanAccessability() const;

    void addNewClanMember(std::shared_ptr<ClanMemberData> member) { clanMembersData.push_back(std::move(member)); }
    Records<ClanMemberData>& getMembersDataList() { return clanMembersData; }
    void setClanMembersData(Records<ClanMemberData> members) { clanMembersData = std::move(members); }

    int ownerId = 0;
    int clanTypeId = 0;
    /// The lowest player level that may join.
    int requiredRating = 0;
    int clanLevel = 0;
    int currentCoin = 0;
    int currentElixir = 0;
    int clanExp = 0;
    std::string clanId;
    std::string description;
    std::string name;
    std::string icon;
    Records<ClanMemberData> clanMembersData;
    std::vector<std::string> bannedUsersList;
};

}  // namespace nestvale
