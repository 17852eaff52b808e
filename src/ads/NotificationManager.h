#pragma once

#include <string>

#include "engine/Component.h"

namespace nestvale {

// SHELL
class NotificationManager final : public Component {
public:
    static inline Ref<NotificationManager> instance;
    void SendScheduledNotification(const std::string&, const std::string&, int, int) {}
};

}  // namespace nestvale
