/*
 * Fills an offer from JSON, preferring the game's own texts to those in the JSON. The order
 * matters: OfferId is the key of the text lookups and so is read first, and the reward comes last,
 * so a failure in it leaves the other fields filled.
 */
#include "data/OfferData.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "util/services/Services.h"

namespace nestvale {

using namespace Util;

OfferData::OfferData(const Json& offerJson) {
    try {
        OfferId = OptString(offerJson, "offer_id", "");
        UserOfferId = OptString(offerJson, "user_offer_id", "");
        Name = Services::GetTexts()->Find(ContentText::OfferTitle, OfferId);
        Description = Services::GetTexts()->Find(ContentText::OfferDescription, OfferId);
        Duration = OptString(offerJson, "duration", "");
        EndDate = OptInt(offerJson, "end_date", 0);
        // The JSON's name and description are used only where the lookup gave an empty text.
        if (Name.empty()) Name = OptString(offerJson, "name", "");
        if (Description.empty()) Description = OptString(offerJson, "description", "");
        if (HasKey(offerJson, "reward")) {
            const Json& reward = offerJson.at("reward");
            // A null reward skips AsObject and still yields a RewardData; without the key,
            // rewardData stays null.
            rewardData = std::make_shared<RewardData>(reward.is_null() ? reward : AsObject(reward));
            if (!rewardData->Feature.empty()) {
                FeatureName = Services::GetTexts()->FindOr(ContentText::OfferFeature, OfferId, rewardData->Feature);
            }
        }
    } catch (const std::exception& failure) {
        Log::Error("error in parsing reward json :{}", failure.what());
    }
}

}  // namespace nestvale
