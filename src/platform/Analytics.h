#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Service.h"

namespace nestvale {

/// The analytics service that knows users and their properties. On the desktop it keeps the journal "app-analytics".
class AppAnalytics : public Service<AppAnalytics> {
public:
    using Parameter = std::pair<std::string, std::string>;

    /// The names that the service gives a meaning of its own.
    static constexpr const char* LEVEL = "level";
    static constexpr const char* VALUE = "value";

    static std::shared_ptr<AppAnalytics> MakeDesktop();

    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

/// The analytics service that takes only custom events. On the desktop it keeps the journal "host-analytics".
class HostAnalytics : public Service<HostAnalytics> {
public:
    static std::shared_ptr<HostAnalytics> MakeDesktop();

    virtual void CustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace nestvale
