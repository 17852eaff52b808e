#pragma once

#include "ads/AnalyticsBaseManager.h"

namespace nestvale {

/// The sink of the service that takes only custom events. It sends the major ones, with ten parameters at most.
class AnalyticsHostManager final : public AnalyticsBaseManager {
public:
    /// The ten that matter most. Two whole numbers of one name are added up.
    static std::map<std::string, std::string> CreateHostParametrs(ParameterList parameters);

private:
    void Send(const std::string& eventName, const ParameterList& parameters, Weight weight) override;
};

}  // namespace nestvale
