#pragma once

#include <string>

#include "engine/Component.h"

namespace nestvale {

/// Reminds the player through local notifications, each known by a number. It stays for the whole run of the app.
class NotificationManager final : public Component {
public:
    static constexpr int EGG_HATCH_NOTIFICATION_ID = 11;

    static inline Ref<NotificationManager> instance;

    /// Makes the manager, unless there is one.
    static void Create();

    /// Replaces the notification `id` by one that is due in `time` seconds, if the server and the player allow it.
    void SendScheduledNotification(const std::string& title, const std::string& body, int time, int id);

    void CancelNotification(int id);
    void CancelAllNotifications();
    void DismissNotification(int id);
    void DismissAllNotifications();

private:
    void Start() override;
};

}  // namespace nestvale
