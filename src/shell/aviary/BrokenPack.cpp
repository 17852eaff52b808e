/*
 * Clears the folder before showing the alert, so the deletion does not wait for the player's
 * choice.
 */
#include "shell/aviary/BrokenPack.h"

#include "loader/DataLoader.h"
#include "shell/dialog/DialogManager.h"

namespace nestvale {

void DiscardBrokenPack(const std::string& folder) {
    DataLoader::ClearDir(folder);
    DialogManager::GetInstance().ShowFailureAlert();
}

}  // namespace nestvale
