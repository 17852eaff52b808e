/*
 * Writes analytics events to the desktop's journals. The app side remembers the user id and the
 * properties between calls and puts them, as they stand at that moment, into each event; the host
 * side keeps no state. Both pass a JSON object to Journal::Append, which adds the time.
 */
#include "platform/Analytics.h"

#include <nlohmann/json.hpp>

#include "platform/Journal.h"

namespace nestvale {
namespace {

class AppAnalyticsJournal final : public AppAnalytics {
public:
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        // Made an object from the start, so that an event without parameters shows an empty object
        // and not null. Of two parameters with one name, the later value stands.
        auto values = nlohmann::ordered_json::object();
        for (const auto& [key, value] : parameters) values[key] = value;
        Journal::Append("app-analytics",
                        {{"event", name}, {"parameters", values}, {"user", userId}, {"properties", properties}});
    }

    void SetUserId(const std::string& id) override { userId = id; }
    void SetUserProperty(const std::string& name, const std::string& value) override { properties[name] = value; }

private:
    std::string userId;
    std::map<std::string, std::string> properties;
};

class HostAnalyticsJournal final : public HostAnalytics {
public:
    void CustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        Journal::Append("host-analytics", {{"event", name}, {"parameters", parameters}});
    }
};

}  // namespace

std::shared_ptr<AppAnalytics> AppAnalytics::MakeDesktop() {
    return std::make_shared<AppAnalyticsJournal>();
}

std::shared_ptr<HostAnalytics> HostAnalytics::MakeDesktop() {
    return std::make_shared<HostAnalyticsJournal>();
}

}  // namespace nestvale
