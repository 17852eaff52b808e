#pragma once

#include "ads/AnalyticsBaseManager.h"

namespace nestvale {

/// The sink of the app-analytics service. It takes every event, with the player's level and the event's value added.
class AnalyticsFireBaseManager final : public AnalyticsBaseManager {
public:
    void SetUserProperties() override;

private:
    ParameterList InitBaseParamsAndMerge(const std::string& eventName, float paramValue,
                                         ParameterList secondParams) override;
    void Send(const std::string& eventName, const ParameterList& parameters, Weight weight) override;
};

}  // namespace nestvale
