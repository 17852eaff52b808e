#include "screens/shop/QueuedDialog.h"

#include "shell/input/InputController.h"
#include "util/SceneLoop.h"

namespace nestvale {

void QueuedDialog::Show() {
    if (IsOpen || openDialog) return;
    openDialog = InputController::GetInstance().GetFirstOpenDialog();
    if (!openDialog) return Dialog::Show();

    if (openDialog->dialogToShow) openDialog = openDialog->dialogToShow;
    openDialog->dialogToShow = this;
    openDialog->onHide += Bind(this, &QueuedDialog::OnDialogHide);
}

void QueuedDialog::OnDialogHide() {
    openDialog->onHide -= Bind(this, &QueuedDialog::OnDialogHide);
    openDialog->dialogToShow = nullptr;
    openDialog = nullptr;
    // Not at once: many a dialog hides only to open the next one.
    RunOnMainThread(Bind(this, &QueuedDialog::Show));
}

}  // namespace nestvale
