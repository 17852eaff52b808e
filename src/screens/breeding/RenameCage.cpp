/*
 * Renames the current cage on the server behind a loading screen, and changes the local record and
 * the label only on success. Success also closes the dialog, while the error handler lifts the
 * loading screen and leaves the dialog open.
 */
#include "screens/breeding/RenameCage.h"

#include "data/CageData.h"
#include "data/DataManager.h"
#include "engine/ui/Label.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"

namespace nestvale {

std::string RenameCage::GetInitialName() const {
    return DataManager::GetInstanse().GetUserCurCage()->name;
}

void RenameCage::Rename(const std::string& cageName) {
    DialogManager::GetInstance().ShowLoadingScreen();
    const Request request = NewRequest(this, [this, cageName] { SetCageNameSuccess(cageName); });
    // Attached before the request is sent, so that even an early failure lifts the loading screen.
    request->onError += OnMainThread(this, [] { DialogManager::GetInstance().HideLoadingScreen(); });
    HttpClientManager::GetInstance().SetCageName(DataManager::GetInstanse().GetUserCurCage()->userCageId, cageName,
                                                 request);
}

void RenameCage::SetCageNameSuccess(const std::string& cageName) {
    DialogManager::GetInstance().HideLoadingScreen();
    // GetInitialName reads this record, so the next opening starts from the new name.
    DataManager::GetInstanse().GetUserCurCage()->name = cageName;
    gameScene()->cageNameLabel->SetText(cageName);
    Hide();
}

}  // namespace nestvale
