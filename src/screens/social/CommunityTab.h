#pragma once

#include "engine/Component.h"

namespace nestvale {

// SHELL
class CommunityTab final : public Component {
public:
    void EnableTouches() {}
};

}  // namespace nestvale
