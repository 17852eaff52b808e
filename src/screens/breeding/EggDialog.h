#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class EggBirdAI;
class SpineEggBird;

// SHELL
class EggDialog final : public Dialog {
public:
    using Dialog::Show;
    void Show(const Ref<EggBirdAI>&) {}
    void Show(const Ref<SpineEggBird>&) {}
    void UpdateTimer() {}
};

}  // namespace nestvale
