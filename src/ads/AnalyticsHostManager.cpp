/*
 * Reduces an event's parameters to a small map with unique names and sends it, for major events
 * only.
 */
#include "ads/AnalyticsHostManager.h"

#include <algorithm>
#include <span>

#include "platform/Analytics.h"
#include "util/Text.h"

namespace nestvale {

std::map<std::string, std::string> AnalyticsHostManager::CreateHostParametrs(ParameterList parameters) {
    constexpr std::size_t MAX_PARAMETERS = 10;
    // Stable, so parameters of equal priority keep their order: of 4 first, 3 second and 5 third
    // ones, the last two third ones are cut.
    std::ranges::stable_sort(parameters, {}, &AnalyticsParameterData::priority);

    std::map<std::string, std::string> values;
    const std::span kept = std::span(parameters).first(std::min(parameters.size(), MAX_PARAMETERS));
    for (const AnalyticsParameterData& parameter : kept) {
        // A repeated name uses up one of the ten places. "3" and "4" become "7"; unless both are
        // whole numbers, the earlier value stays.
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
