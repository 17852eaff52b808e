/*
 * Wraps an action in the shared alert dialog, so that it runs on Ok and is dropped on Cancel.
 */
#include "screens/social/AskToConfirm.h"

#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {

void AskToConfirm(const std::string& title, const std::string& question, Action onOk) {
    // Holds its own copy of `onOk`, as the tap comes after this function has returned. The alert
    // is hidden first, so one that `onOk` opens is not closed again.
    const auto confirm = [onOk] {
        DialogManager::HideAlertDialog();
        onOk();
    };
    DialogManager::GetInstance().ShowAlertDialog({.title = title,
                                                  .description = question,
                                                  .okLblText = StringsConstants::ok,
                                                  .cancelLblText = StringsConstants::cancel,
                                                  .okBtnClick = Unowned(confirm),
                                                  .cancelBtnClick = Bind(&DialogManager::HideAlertDialog)});
}

}  // namespace nestvale
