#pragma once

#include <memory>

#include "data/Records.h"
#include "engine/Singleton.h"
#include "util/Json.h"

namespace nestvale {

class Timer;
struct OfferData;

/// The special offers that the server has granted the player. Only the first is on sale; all count down together.
class SpecialOfferManager : public Singleton<SpecialOfferManager> {
public:
    /// Takes the profile's "user_offers".
    void Init(const Json& userOffersJson);
    /// Whether there is an offer that has neither been taken nor run out.
    bool OfferExists() const;
    /// Ends the current offer. `currOfferData` stays, for the actions that pay its reward.
    void MarkOfferTaken() { isOfferTaken = true; }

    void SetOffersTimer();
    void OnOffersTimerComplete();

    Records<OfferData> offerDataList;
    /// Both are null without offers. The timer ticks only while a scene has it registered.
    std::shared_ptr<OfferData> currOfferData;
    std::shared_ptr<Timer> offerTimer;

private:
    bool isOfferTaken = false;
};

}  // namespace nestvale
