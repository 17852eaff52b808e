#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

// SHELL
class NewsDialog final : public Dialog {
public:
};

}  // namespace nestvale
