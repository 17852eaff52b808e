/*
 * Schedules and withdraws local notifications through the platform service, from a single object
 * that is kept across scenes. Start registers the channel. A reminder is scheduled only when both
 * the server's configuration and the player's setting allow it, and each id has one pending
 * notification at most, as the old one is cancelled first.
 */
#include "ads/NotificationManager.h"

#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "engine/GameObject.h"
#include "platform/Notifications.h"
#include "util/Util.h"

namespace nestvale {
namespace {

constexpr const char* CHANNEL_ID = "channel_id";
constexpr const char* CHANNEL_NOTIFICATION = "Notifications from Nestvale";
constexpr const char* CHANNEL_NOTIFICATION_DESCRIPTION = "Nestvale";
constexpr const char* NOTIFICATION_ICON = "notification_icon";
constexpr const char* LARGE_ICON = "large_icon";

}  // namespace

void NotificationManager::Create() {
    // An existing manager is kept, so the channel is not set up again by a second object.
    if (instance) return;
    const Ref<GameObject> object = GameObject::Create("NotificationManager");
    object->KeepAcrossScenes();
    instance = object->AddComponent<NotificationManager>();
}

void NotificationManager::Start() {
    Notifications::Current().Initialize({CHANNEL_ID, CHANNEL_NOTIFICATION, CHANNEL_NOTIFICATION_DESCRIPTION});
}

void NotificationManager::SendScheduledNotification(const std::string& title, const std::string& body, int time,
                                                    int id) {
    // Returning here comes before the cancelling, so a refused request leaves an earlier
    // notification with this id in place.
    if (time <= 0 || !DataManager::Config().sendNotifications ||
        !PreferenceManager::getInstance().IsNotificationsEnabled())
        return;

    CancelNotification(id);
    // The delivery time is in milliseconds: a time of 90 adds 90000. Widening before the
    // multiplication matters, since a 32-bit int would overflow beyond 2147483 seconds, about 24
    // days.
    Notifications::Current().Schedule({.id = id,
                                       .title = title,
                                       .body = body,
                                       .deliveryTime = Util::GetUnixTimestamp() + std::int64_t{time} * 1000,
                                       .smallIcon = NOTIFICATION_ICON,
                                       .largeIcon = LARGE_ICON});
}

void NotificationManager::CancelNotification(int id) {
    Notifications::Current().Cancel(id);
}

void NotificationManager::CancelAllNotifications() {
    Notifications::Current().CancelAll();
}

void NotificationManager::DismissNotification(int id) {
    Notifications::Current().Dismiss(id);
}

void NotificationManager::DismissAllNotifications() {
    Notifications::Current().DismissAll();
}

}  // namespace nestvale
