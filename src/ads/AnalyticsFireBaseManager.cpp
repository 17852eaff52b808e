/*
 * Adds the player's level and the event's value to each parameter list, then hands the event to
 * the app-analytics service as pairs of text. The base class calls the two private overrides; this
 * class supplies only what is special to the service. The player's id, level and market are set
 * apart from the events, by SetUserProperties.
 */
#include "ads/AnalyticsFireBaseManager.h"

#include "data/DataManager.h"
#include "platform/Analytics.h"
#include "util/Constants.h"

namespace nestvale {

void AnalyticsFireBaseManager::SetUserProperties() {
    AppAnalytics& service = AppAnalytics::Current();
    service.SetUserId(DataManager::User().id);
    service.SetUserProperty(AppAnalytics::LEVEL, std::to_string(DataManager::User().level));
    service.SetUserProperty("market", Constants::CONFIG_VERSION);
}

AnalyticsBaseManager::ParameterList AnalyticsFireBaseManager::InitBaseParamsAndMerge(const std::string& eventName,
                                                                                     float paramValue,
                                                                                     ParameterList secondParams) {
    // These two go behind the event's own parameters, and the base then adds its share to the
    // longer list.
    secondParams.emplace_back(AppAnalytics::LEVEL, DataManager::User().level, AnalyticsParameterData::FIRST_PRIORITY);
    secondParams.emplace_back(AppAnalytics::VALUE, paramValue, AnalyticsParameterData::FIRST_PRIORITY);
    return AnalyticsBaseManager::InitBaseParamsAndMerge(eventName, paramValue, std::move(secondParams));
}

// The weight is left unnamed because major and minor events are sent alike; priorities are not
// read either, as nothing is cut.
void AnalyticsFireBaseManager::Send(const std::string& eventName, const ParameterList& parameters, Weight) {
    std::vector<AppAnalytics::Parameter> pairs;
    for (const AnalyticsParameterData& parameter : parameters)
        pairs.emplace_back(parameter.parameterName, parameter.parameterValue);
    AppAnalytics::Current().LogEvent(eventName, pairs);
}

}  // namespace nestvale
