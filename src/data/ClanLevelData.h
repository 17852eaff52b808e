#pragma once

#include <string>

#include "data/Records.h"
#include "util/Json.h"

namespace nestvale {

/// An advantage that a club level gives its members.
struct ClubBoostData {
    static inline const std::string BOOST_TYPE_SPIN_UPGRADE = "spin_upgrade";
    static inline const std::string BOOST_TYPE_CLUB_EXP = "add_club_exp";

    /// Logs a failure and keeps what was read before it.
    explicit ClubBoostData(const Json& json);

    int Id = 0;
    /// In percent.
    int ClubBoostValue = 0;
    std::string ClubBoostType;
    std::string BoostName;
};

/// One row of the table of club levels.
struct ClanLevelData {
    /// Logs a failure and keeps what was read before it.
    explicit ClanLevelData(const Json& json);

    /// 0 when the level has no such boost.
    int getBoostValueByType(const std::string& type) const;

    int Id = 0;
    int Level = 0;
    /// The club experience at which the level starts and ends.
    int MinExp = 0;
    int MaxExp = 0;
    Records<ClubBoostData> ClanBoostsList;
};

}  // namespace nestvale
