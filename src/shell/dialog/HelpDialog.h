#pragma once

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

/// The page of questions and answers that the settings open. Its layout holds the texts; the class only closes it.
class HelpDialog final : public Dialog {
private:
    void OnAdded() override;

    Ref<ui::Button> closeBtn;
};

}  // namespace nestvale
