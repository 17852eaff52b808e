#pragma once

#include <memory>
#include <string>

#include "engine/Singleton.h"
#include "util/Json.h"

namespace nestvale {

struct ClanData;
struct ClanMemberData;

/// Carries out every change of club membership: those that the player starts, through the server, and those that the
/// chat reports. It keeps the profile's club record, the club screen and the HUD in step. Texts are passed raw.
class ClanManager : public Singleton<ClanManager> {
public:
    // The player's role in a club
    static bool isOwner(const ClanData& clanData);
    static bool isCoOwner(const ClanData& clanData);
    static bool isMember(const ClanData& clanData);

    /// What the level of the player's club adds to the breeding wheel, in percent; 0 without a club.
    int getClanBoostForSpinUpgrade() const;

    // Requests. Their answers hide the loading screen.
    void searchClansByName(const std::string& text);
    /// The price is paid once the server has made the club.
    void createClan(const std::string& clanName, const std::string& clanSymbolId, const std::string& clanDescription,
                    const std::string& clanTypeId, const std::string& requiredTrophies);
    void editClan(const std::string& clanSymbolId, const std::string& clanDescription, int clanTypeId,
                  const std::string& requiredTrophies);
    void joinClan(const std::shared_ptr<ClanData>& clanData);
    void leaveClan(const ClanData& clanData);
    /// Also kicks out and bans.
    void promoteOrDemoteUser(const std::shared_ptr<ClanData>& clanData, const ClanMemberData& clanMemberData,
                             const std::string& role, const std::string& messageType, const std::string& clanId);

    // Changes to the player's club; without one they do nothing.
    void addMemberToClan(const std::shared_ptr<ClanMemberData>& member);
    void removeMemberFromClan(const std::string& memberId);
    void setMemberRole(const std::string& memberId, const std::string& role);

    void updateClanAndChatViewAfterJoin();
    void updateClanAndChatViewAfterLeave();

    /// Explains the refusals that a join and an accepted invitation have in common; silent for any other status.
    static void ShowJoinRefusal(const std::string& status);

private:
    void OnCreated(const Json& answer);
    void OnJoined(const std::shared_ptr<ClanData>& clanData, const Json& answer);
    void ApplyRoleChange(const std::string& memberId, const std::string& role, const std::string& messageType);
};

}  // namespace nestvale
