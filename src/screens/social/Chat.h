#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

// SHELL
class Chat final : public Component {
public:
    bool isOpen = false;
    void Open() {}
    void Close() {}
    void InitChat() {}
    void StartChatTimers() {}
};

}  // namespace nestvale
