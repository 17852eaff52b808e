/*
 * Turns the profile's offers into records and takes one from each record's count at every tick of
 * a single shared timer; the first record alone decides whether an offer exists.
 */
#include "rules/SpecialOfferManager.h"

#include <nlohmann/json.hpp>

#include "data/OfferData.h"
#include "util/Timer.h"

namespace nestvale {

void SpecialOfferManager::Init(const Json& userOffersJson) {
    for (const Json& offer : Util::AsList(userOffersJson)) {
        offerDataList.push_back(std::make_shared<OfferData>(Util::AsObject(offer)));
    }
    if (offerDataList.empty()) return;
    currOfferData = offerDataList.front();
    SetOffersTimer();
}

bool SpecialOfferManager::OfferExists() const {
    return currOfferData && !isOfferTaken && currOfferData->EndDate > 0;
}

void SpecialOfferManager::SetOffersTimer() {
    offerTimer = Timer::EverySecond(Bind(this, &SpecialOfferManager::OnOffersTimerComplete));
}

void SpecialOfferManager::OnOffersTimerComplete() {
    // EndDate is a count of ticks left: 3 reaches 0 after three ticks, and OfferExists then
    // answers false.
    for (const auto& offer : offerDataList) --offer->EndDate;
}

}  // namespace nestvale
