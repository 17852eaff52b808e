#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

struct OptimalData;

// SHELL
class GiftClaimDialog final : public Dialog {
public:
    void setTitle(const std::string&) {}
    void setDescription(const std::string&) {}
    void setSellPrice(const std::string&) {}
    void SetImage(const OptimalData&) {}
    Ref<ui::Button> buyBtn;
    Ref<ui::Button> cancelBtn;
};

}  // namespace nestvale
