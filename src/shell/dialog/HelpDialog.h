#pragma once

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

/// The page of questions and answers that the settings open.
class HelpDialog final : public Dialog {
public:
    void Show() override;

private:
    void OnAdded() override;
    void Start() override;

    Ref<ui::Button> closeBtn;
    Ref<ui::Label> title;
    Ref<ui::Label> description;
};

}  // namespace nestvale
