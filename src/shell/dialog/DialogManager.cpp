/*
 * Opens the alert box and loading screens of the running scene. Every alert ends in
 * ShowAlertDialog, which resets the scene's one box, fills it and shows it; ShowOkDialog also
 * makes it modal. The box is looked up at each call, in the aviary scene if it exists and
 * otherwise in the loading scene.
 */
#include "shell/dialog/DialogManager.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/AgeDialog.h"
#include "shell/dialog/AlertDialog.h"
#include "shell/dialog/Loading.h"
#include "shell/dialog/LoadingBlack.h"
#include "shell/startup/LoadingScene.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {

namespace {

void RetrySaving() {
    // Hiding comes first because it clears modalDialog. With the flag still set, ShowOkDialog
    // would drop the dialog that a new failure asks for.
    DialogManager::HideAlertDialog();
    HttpClientManager::GetInstance().RetrySaving();
}

// Call this only while the loading scene is the global scene: the result of the cast is
// dereferenced unchecked.
LoadingScene& GetLoadingScene() {
    return *GlobalScene::instance.As<LoadingScene>();
}

Ref<AlertDialog> GetCurrentAlert() {
    return GameScene::instance ? GameScene::instance->alertDialogScript : GetLoadingScene().alertDialogScript;
}

}  // namespace

void DialogManager::ShowAlertDialog(const Alert& alert) {
    const Ref<AlertDialog> dialog = alertDialog = GetCurrentAlert();
    dialog->Reset();
    dialog->onHide += alert.onDialogClose;
    dialog->setTitle(alert.title);
    dialog->setDescription(alert.description);
    dialog->setOkLabelText(alert.okLblText);
    dialog->okButton->onClick.Set(alert.okBtnClick);

    // Only a missing label removes the cancel button; an empty string still counts as one. Without
    // a label, cancelBtnClick is not bound.
    if (alert.cancelLblText) {
        dialog->setCancelLabelText(*alert.cancelLblText);
        dialog->cancelButton->onClick.Set(alert.cancelBtnClick);
    } else {
        dialog->HideCancelButton();
    }
    dialog->closeButton->SetVisible(alert.isCloseBtnExists);
    dialog->closeButton->onClick.Set(Bind(&HideAlertDialog));

    dialog->Show();
    // Reset restores the passive look for each alert, so the green one has to be put on after it,
    // every time.
    if (alert.greenCancel) dialog->ChangeToGreenCancel();
}

void DialogManager::ShowOkDialog(const std::string& title, const std::string& description, const std::string& okLblText,
                                 Action okBtnClick, Action onHide) {
    alertDialog = GetCurrentAlert();
    // While a modal alert is up, a further request is dropped with its texts and callbacks. If the
    // network fails during the "cannot save" dialog, that dialog stays as it is.
    if (!alertDialog->modalDialog) {
        ShowAlertDialog({.title = title,
                         .description = description,
                         .okLblText = okLblText,
                         .okBtnClick = std::move(okBtnClick),
                         .onDialogClose = std::move(onHide)});
    }
    // Set last: with the flag already up, Show would return at once on an alert that is still
    // open, instead of reopening it.
    alertDialog->modalDialog = true;
}

void DialogManager::HideAlertDialog() {
    GetCurrentAlert()->Hide();
}

void DialogManager::ShowFailureAlert() {
    // The title is left empty, which hides the ribbon. OK quits and cancel restarts.
    ShowAlertDialog({.description = StringsConstants::JSON_ERROR,
                     .okLblText = StringsConstants::quit,
                     .cancelLblText = StringsConstants::restart,
                     .okBtnClick = Bind(&GlobalScene::QuitGame),
                     .cancelBtnClick = Bind(&GlobalScene::RestartGame)});
}

// Of the dialogs with one button, only these two tell of a failure.

void DialogManager::ShowFailureDialog(Action onHide) {
    Log::Error("============error==========");
    ShowOkDialog("", StringsConstants::JSON_ERROR, StringsConstants::quit, Bind(&GlobalScene::QuitGame),
                 std::move(onHide));
}

void DialogManager::ShowNoNetworkDialog() {
    Log::Error("============error==========");
    ShowOkDialog("", StringsConstants::NO_NETWORK, StringsConstants::quit, Bind(&GlobalScene::QuitGame));
}

void DialogManager::ShowCannotSaveDialog(bool isOutboxFull) {
    ShowOkDialog(StringsConstants::CANNOT_SAVE,
                 isOutboxFull ? StringsConstants::CANNOT_SAVE_MORE : StringsConstants::CANNOT_SAVE_NO_ROOM,
                 StringsConstants::retry, Bind(&RetrySaving));
}

// The loading scene has neither of the two screens.

void DialogManager::ShowLoadingScreen() {
    if (GameScene::instance) GameScene::instance->loadingDialog->Open();
}

void DialogManager::HideLoadingScreen() {
    if (GameScene::instance) GameScene::instance->loadingDialog->Close();
}

void DialogManager::ShowLoadingBlackScreen() {
    if (GameScene::instance) GameScene::instance->loadingBlackDialog->Open();
}

void DialogManager::HideLoadingBlackScreen() {
    if (GameScene::instance) GameScene::instance->loadingBlackDialog->Close();
}

void DialogManager::ShowAgeDialog() {
    GetLoadingScene().ageDialog->Show();
}

void DialogManager::HideAgeDialog() {
    GetLoadingScene().ageDialog->Hide();
}

}  // namespace nestvale
