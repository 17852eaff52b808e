#pragma once

#include <exception>
#include <map>
#include <string>

#include "util/Util.h"

/// The game's one contact with the crash-reporting service. Safe on any thread.
namespace nestvale::BugsnagManager {

using Properties = std::map<std::string, std::string>;

/// Names the player, with the level, in every later report.
void InitUser(const Util::UserMainProperties& userProperties);
void Notify(const std::exception& ex, const Util::UserMainProperties& userProperties, const Properties& userProps,
            const Properties& customProperties);

/// Copies every pair of `newDictionary`, over what `dictionary` holds under the same key.
void Merge(auto& dictionary, const auto& newDictionary) {
    for (const auto& [key, value] : newDictionary) dictionary[key] = value;
}

}  // namespace nestvale::BugsnagManager
