/*
 * Reads a row of the level table together with its boosts. Each constructor catches its own
 * failures, so a broken boost still joins the level's list with the fields it had got, and the
 * level goes on to the next one.
 */
#include "data/ClanLevelData.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "util/services/Services.h"

namespace nestvale {

using namespace Util;

ClubBoostData::ClubBoostData(const Json& json) {
    try {
        Id = OptInt(json, "clan_boost_id", 0);
        ClubBoostValue = OptInt(json, "boost_value", 0);
        ClubBoostType = OptString(json, "boost_type", "");
        BoostName =
            Services::GetTexts()->FindOr(ContentText::BoostName, std::to_string(Id), OptString(json, "boost_name", ""));
    } catch (const std::exception& failure) {
        Log::Error(failure);
    }
}

ClanLevelData::ClanLevelData(const Json& json) {
    try {
        Id = OptInt(json, "id", 0);
        Level = OptInt(json, "level", 0);
        MinExp = OptInt(json, "min_exp", 0);
        MaxExp = OptInt(json, "max_exp", 0);
        // A level may come without boosts: the list stays empty and nothing is logged.
        if (!HasKey(json, "boosts")) return;
        for (const Json& boost : GetList(json, "boosts")) {
            if (boost.is_object()) ClanBoostsList.push_back(std::make_shared<ClubBoostData>(boost));
        }
    } catch (const std::exception& failure) {
        Log::Error(failure);
    }
}

int ClanLevelData::getBoostValueByType(const std::string& type) const {
    // One record answers, so boosts of the same type are not added up: 5 and 10 never give 15.
    const auto boost = FindRecord(ClanBoostsList, &ClubBoostData::ClubBoostType, type);
    return boost ? boost->ClubBoostValue : 0;
}

}  // namespace nestvale
