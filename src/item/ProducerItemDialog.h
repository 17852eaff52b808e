#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class ProducerItem;

// SHELL
class ProducerItemDialog final : public Dialog {
public:
    using Dialog::Show;
    void Show(const Ref<ProducerItem>&) {}
};

}  // namespace nestvale
