/*
 * Fills in the crash reporter's details through callbacks: InitUser for the reports to come,
 * Notify for the one exception it sends. Both name the player the same way and put further entries
 * into named tabs.
 */
#include "ads/BugsnagManager.h"

#include "platform/CrashReporter.h"

namespace nestvale::BugsnagManager {
namespace {

void NameUser(CrashReporter::Details& details, const Util::UserMainProperties& user) {
    // An empty id or name leaves the detail as it is, rather than blanking it.
    if (!user.id.empty()) details.userId = user.id;
    if (!user.name.empty()) details.userName = user.name;
}

/// A tab comes into being with its first entry.
void AddToTab(CrashReporter::Details& details, const std::string& tab, const Properties& entries) {
    if (!entries.empty()) Merge(details.tabs[tab], entries);
}

}  // namespace

void InitUser(const Util::UserMainProperties& userProperties) {
    CrashReporter::Current().Configure([&](CrashReporter::Details& details) {
        NameUser(details, userProperties);
        AddToTab(details, "user", Util::GetUserAdditionalPropertiesDictionary(userProperties));
    });
}

void Notify(const std::exception& ex, const Util::UserMainProperties& userProperties, const Properties& userProps,
            const Properties& customProperties) {
    CrashReporter::Current().Notify(ex, [&](CrashReporter::Details& details) {
        NameUser(details, userProperties);
        // Entries replace those already in the tab under the same key; the tab's other entries
        // stay.
        AddToTab(details, "user", userProps);
        AddToTab(details, "customProperties", customProperties);
    });
}

}  // namespace nestvale::BugsnagManager
