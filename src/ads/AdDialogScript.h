#pragma once

#include "engine/Component.h"

namespace nestvale {

// SHELL
class AdDialogScript final : public Component {
public:
    static inline Ref<AdDialogScript> instance;
    bool IsOpen = false;
    bool isReady = false;
};

}  // namespace nestvale
