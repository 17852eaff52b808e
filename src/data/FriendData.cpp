/*
 * Builds a friend from either of two JSON shapes, and later takes the friend's cages from the
 * answer to a visit. Until SetCages has run, cage lookups find nothing.
 */
#include "data/FriendData.h"

#include <nlohmann/json.hpp>

#include "data/CageData.h"
#include "engine/Log.h"

namespace nestvale {

using namespace Util;

FriendData::FriendData(const Json& friendJson) {
    try {
        // The presence of "first_name" alone decides the shape. The other shape has a single
        // "name", which goes to FirstName, and may name a club; LastName and ThumbUrl then stay
        // empty.
        const bool isFromSocialNetwork = HasKey(friendJson, "first_name");
        if (isFromSocialNetwork) {
            Id = OptString(friendJson, "uid", "");
            FirstName = OptString(friendJson, "first_name", "");
            LastName = OptString(friendJson, "last_name", "");
            ThumbUrl = OptString(friendJson, "pic_square", "");
        } else {
            Id = OptString(friendJson, "user_id", "");
            FirstName = OptString(friendJson, "name", "");
            ClubIcon = OptString(friendJson, "icon");
            ClubName = OptString(friendJson, "clan_name");
        }
        Experience = OptLong(friendJson, "experience", 0);
        Level = OptInt(friendJson, "level", 0);
    } catch (const std::exception& failure) {
        Log::Error("error in parsing friendData json :{}", failure.what());
    }
}

void FriendData::SetCages(const Json& json) {
    // Makes a new list instead of clearing the old one, so anyone who shares the old list keeps it
    // unchanged.
    Cages = std::make_shared<Records<CageData>>();
    for (const Json& cage : GetList(json, "cages")) {
        // The size before the push is the cage's position, so the cages get 0, 1, 2 and so on in
        // the order of the answer.
        Cages->push_back(std::make_shared<CageData>(cage, static_cast<int>(Cages->size())));
    }
    // The first cage's contents come from the answer itself, not from its entry in "cages", so
    // init gets the whole object. With an empty list, at(0) throws.
    Cages->at(0)->init(json);
}

std::shared_ptr<CageData> FriendData::GetCageDataByUserCageId(const std::string& userCageId) const {
    return Cages ? FindRecord(*Cages, &CageData::userCageId, userCageId) : nullptr;
}

}  // namespace nestvale
