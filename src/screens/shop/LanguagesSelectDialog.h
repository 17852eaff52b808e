#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

// SHELL
class LanguagesSelectDialog final : public Dialog {
public:
    void Init() {}
};

}  // namespace nestvale
