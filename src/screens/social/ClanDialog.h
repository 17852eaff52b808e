#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

// SHELL
class ClanDialog final : public Dialog {
public:
    void InitMyRoomView(bool, const std::string&) {}
    void JoinTabSelected(bool, const std::string&) {}
};

}  // namespace nestvale
