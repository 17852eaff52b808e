#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

// SHELL
class RouletteEggDialog final : public Dialog {
public:
    using Dialog::Show;
    void Show(const std::string&, const Ref<GameObject>&) {}
};

}  // namespace nestvale
