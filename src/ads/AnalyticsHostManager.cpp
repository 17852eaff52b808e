#include "ads/AnalyticsHostManager.h"

#include <algorithm>
#include <ranges>

#include "platform/Analytics.h"
#include "util/Text.h"

namespace nestvale {

std::map<std::string, std::string> AnalyticsHostManager::CreateHostParametrs(ParameterList parameters) {
    constexpr int MAX_PARAMETERS = 10;
    std::ranges::stable_sort(parameters, {}, &AnalyticsParameterData::priority);

    std::map<std::string, std::string> values;
    for (const AnalyticsParameterData& parameter : parameters | std::views::take(MAX_PARAMETERS)) {
        const auto [entry, isNew] = values.emplace(parameter.parameterName, parameter.parameterValue);
        if (isNew || !Util::isInteger(entry->second) || !Util::isInteger(parameter.parameterValue)) continue;
        entry->second = std::to_string(Util::ParseLong(entry->second) + Util::ParseLong(parameter.parameterValue));
    }
    return values;
}

void AnalyticsHostManager::Send(const std::string& eventName, const ParameterList& parameters, Weight weight) {
    if (weight == Weight::Major) HostAnalytics::Current().CustomEvent(eventName, CreateHostParametrs(parameters));
}

}  // namespace nestvale
