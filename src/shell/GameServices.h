#pragma once

namespace nestvale {

/// Connects the layers below to the game: the core's services, and the texts that layouts name by key.
void InstallGameServices();

}  // namespace nestvale
