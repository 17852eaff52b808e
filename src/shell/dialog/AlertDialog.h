#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

// SHELL
class AlertDialog final : public Dialog {
public:
};

}  // namespace nestvale
