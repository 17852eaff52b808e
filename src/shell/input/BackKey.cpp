/*
 * Decides what a press of the back key does, trying in turn an open dialog, an ad, the chat, the
 * black loading screen and the question whether to quit. Handle picks the case, LeaveDialog knows
 * the dialogs that do not simply close, and AskToQuit is the last resort. The result tells
 * InputController whether to go on with the frame's touch.
 */
#include "shell/input/BackKey.h"

#include "ads/AdDialogScript.h"
#include "engine/GameObject.h"
#include "screens/breeding/BreedLabDialog.h"
#include "screens/shop/ShopDialog.h"
#include "screens/social/Chat.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/LoadingBlack.h"
#include "shell/input/InputController.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {

bool BackKey::Handle() {
    const Ref<Dialog> openDialog = input.GetFirstOpenDialog();
    if (openDialog) LeaveDialog(*openDialog);

    const bool isAdOpen = AdDialogScript::instance && AdDialogScript::instance->IsOpen;
    if (isAdOpen) AdDialogScript::instance->isReady = true;
    // One press can serve a dialog and an ad together, but then goes no further to the chat or the
    // quit question.
    if (openDialog || isAdOpen) return true;

    if (scene.chatScript->isOpen) {
        scene.initChat();
    } else if (scene.loadingBlackDialog->isOpen && !HttpClientManager::CheckForInternetConnection()) {
        DialogManager::GetInstance().ShowNoNetworkDialog();
        return false;
    } else {
        AskToQuit();
    }
    return true;
}

void BackKey::LeaveDialog(Dialog& openDialog) {
    ShopDialog& shop = *scene.ShopDialogScript;
    BreedLabDialog& lab = *scene.breedLabScript;
    // The shop steps back from its content to its menu only when no other dialog is open.
    const bool isOnlyOne = std::ranges::count(input.dialogList, true, [](auto& dialog) { return dialog->IsOpen; }) == 1;

    if (isOnlyOne && &openDialog == &shop && shop.CurrentMode == ShopDialog::ShopMode::content) {
        shop.BackToMenuPanel();
    } else if ((&openDialog == &lab && lab.isSpinMode) || !input.uiRoot->IsActiveSelf() || openDialog.modalDialog) {
        // The dialog stays open in three cases: the lab is in spin mode, the UI root is inactive,
        // or the dialog is modal. The lab's button shakes instead.
        lab.ShakeButton();
    } else {
        openDialog.Hide();
    }
}

void BackKey::AskToQuit() {
    // The sync is called as the question appears, not on the answer, so it happens even if the
    // player cancels.
    scene.callSyncCage();
    DialogManager::GetInstance().ShowAlertDialog({.description = StringsConstants::exitGameMessage,
                                                  .okLblText = StringsConstants::quit,
                                                  .cancelLblText = StringsConstants::cancel,
                                                  .okBtnClick = Bind(&scene, &GameScene::QuitApplication),
                                                  .cancelBtnClick = Bind(&DialogManager::HideAlertDialog)});
}

}  // namespace nestvale
