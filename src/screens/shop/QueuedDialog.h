#pragma once

#include "shell/dialog/Dialog.h"

namespace nestvale {

/// Base of the announcements that never cover another dialog: while one is open, they queue up behind it.
class QueuedDialog : public Dialog {
public:
    /// Opens now, or as soon as its turn has come. Nothing more happens if it is open or waiting already.
    void Show() override;

private:
    void OnDialogHide();

    /// The dialog that it waits behind.
    Ref<Dialog> openDialog;
};

}  // namespace nestvale
