#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Settings.h"

namespace nestvale {

/// Takes each setting from the command line, else from its NESTVALE_* variable, else from the settings file. None when
/// the arguments only asked for the help or the version, which has then been printed. A mistake throws, with a message
/// of one line.
std::optional<Settings> ReadSettings(std::vector<std::string> arguments);

}  // namespace nestvale
