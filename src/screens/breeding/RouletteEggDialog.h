#pragma once

#include <string>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

/// The bubble over an egg of a breeding wheel. Any touch that is not on such an egg closes it.
class RouletteEggDialog final : public Dialog {
public:
    using Dialog::Show;
    void Show(const std::string& text, const Ref<GameObject>& egg);

private:
    void OnAdded() override;
    void Update() override;

    Ref<ui::Label> title;
};

}  // namespace nestvale
