#pragma once

#include <string>

namespace nestvale {

/// Deletes the folder of a pack that cannot be read, so that the next start fetches it anew, and offers that restart.
void DiscardBrokenPack(const std::string& folder);

}  // namespace nestvale
