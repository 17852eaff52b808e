#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class BirdAI;
class BirdController;

// SHELL
class BirdDialog final : public Dialog {
public:
    using Dialog::Show;
    void Show(const Ref<BirdAI>&) {}
    void UpdateData(const Ref<BirdController>&) {}
    void UpdateTimer() {}
    void UpdateGrow() {}
};

}  // namespace nestvale
