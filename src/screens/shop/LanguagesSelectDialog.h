#pragma once

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

/// The list of the languages that the server supports, one LanguagesItem each.
class LanguagesSelectDialog final : public Dialog {
public:
    /// Makes the rows anew, and fits the dialog around them.
    void Init();

private:
    void OnAdded() override;

    Ref<ui::Grid> uiGrid;
};

}  // namespace nestvale
