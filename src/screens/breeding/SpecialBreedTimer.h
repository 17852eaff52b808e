#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

// SHELL
class SpecialBreedTimer final : public Component {
public:
    void StartGlow(const std::string&) {}
    void SetTime(const std::string&) {}
};

}  // namespace nestvale
