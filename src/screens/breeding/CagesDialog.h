#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class CageData;

// SHELL
class CagesDialog final : public Dialog {
public:
    void InitView(const std::vector<std::shared_ptr<CageData>>&, bool, int, int, int) {}
    void InitSwitchCageView(const std::vector<std::shared_ptr<CageData>>&, int, const std::string&, int, bool, bool) {}
};

}  // namespace nestvale
