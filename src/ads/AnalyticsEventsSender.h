#pragma once

#include "engine/GameObject.h"

namespace nestvale {

// SHELL
class AnalyticsEventsSender final : public Component {
public:
    static inline Ref<AnalyticsEventsSender> instance;
    static void CreateAnalyticsEventsSender() {}
    void SetUserProperties() {}
};

}  // namespace nestvale
