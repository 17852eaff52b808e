#include "ads/BugsnagManager.h"

#include "platform/CrashReporter.h"

namespace nestvale::BugsnagManager {
namespace {

void NameUser(CrashReporter::Details& details, const Util::UserMainProperties& user) {
    if (!user.id.empty()) details.userId = user.id;
    if (!user.name.empty()) details.userName = user.name;
}

/// A tab comes into being with its first entry.
void Merge(CrashReporter::Details& details, const std::string& tab, const Properties& newDictionary) {
    for (const auto& [key, value] : newDictionary) details.tabs[tab][key] = value;
}

}  // namespace

void InitUser(const Util::UserMainProperties& userProperties) {
    CrashReporter::Current().Configure([&](CrashReporter::Details& details) {
        NameUser(details, userProperties);
        Merge(details, "user", Util::GetUserAdditionalPropertiesDictionary(userProperties));
    });
}

void Notify(const std::exception& ex, const Util::UserMainProperties& userProperties, const Properties& userProps,
            const Properties& customProperties) {
    CrashReporter::Current().Notify(ex, [&](CrashReporter::Details& details) {
        NameUser(details, userProperties);
        Merge(details, "user", userProps);
        Merge(details, "customProperties", customProperties);
    });
}

}  // namespace nestvale::BugsnagManager
