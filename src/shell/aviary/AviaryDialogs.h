#pragma once

#include "engine/Ref.h"

namespace nestvale {

#define DIALOG(constant, objectName, type, field, layoutFile) class type;
#define LOADING_DIALOG(constant, objectName, type, layoutFile)
#define SHARED_DIALOG DIALOG
#include "shell/dialog/DialogTable.def"
#undef DIALOG
#undef LOADING_DIALOG
#undef SHARED_DIALOG

/// The dialogs of the aviary scene, which GameScene inherits. Include a dialog's own header to use it.
struct AviaryDialogs {
    // One handle per row of DialogTable.def that the aviary has, named by the row: Ref<HelpDialog> helpDialog, ...
#define DIALOG(constant, objectName, type, field, layoutFile) Ref<type> field;
#define LOADING_DIALOG(constant, objectName, type, layoutFile)
#define SHARED_DIALOG DIALOG
#include "shell/dialog/DialogTable.def"
#undef DIALOG
#undef LOADING_DIALOG
#undef SHARED_DIALOG

protected:
    /// Throws when the scene lacks one.
    void BindDialogs();
};

}  // namespace nestvale
