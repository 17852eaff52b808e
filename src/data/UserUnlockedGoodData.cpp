/*
 * Holds one record read from JSON, falling back to an empty type and zero ids, and lets another
 * record overwrite it in place.
 */
#include "data/UserUnlockedGoodData.h"

#include <utility>

namespace nestvale {

using namespace Util;

UserUnlockedGoodData::UserUnlockedGoodData(const Json& json)
    : UserUnlockedGoodData(OptString(json, "type", ""), OptInt(json, "id", 0), OptInt(json, "good_id", 0)) {}

UserUnlockedGoodData::UserUnlockedGoodData(std::string type, int id, int goodId)
    : Id(id), Type(std::move(type)), GoodId(goodId) {}

// The two ids are not compared, so matching the records is up to the caller.
void UserUnlockedGoodData::update(const UserUnlockedGoodData& curData) {
    Type = curData.Type;
    GoodId = curData.GoodId;
}

}  // namespace nestvale
