/*
 * Keeps notifications until their time comes and then shows them through libnotify. Initialize
 * empties the schedule and registers DeliverDue with the host's heartbeat, which moves due entries
 * out of `scheduled`. Those that the daemon accepts go into `shown`, from where Dismiss can close
 * them; the others end up in the log.
 */
#include "platform/Notifications.h"

#include <cstdlib>
#include <map>

#include <libnotify/notify.h>

#include "engine/Clock.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace nestvale {
namespace {

using Bubble = std::unique_ptr<NotifyNotification, decltype(&g_object_unref)>;

class DesktopNotifications final : public Notifications, public Tracked {
public:
    void Initialize(const Channel& channel) override {
        appName = channel.description;
        scheduled.clear();
        Host::Get().onHeartbeat.AddOnce(Bind(this, &DesktopNotifications::DeliverDue));
    }

    // An id that is still waiting gets the new notification in place of the old one.
    void Schedule(Notification notification) override { scheduled.insert_or_assign(notification.id, notification); }
    void Cancel(int id) override { scheduled.erase(id); }
    void CancelAll() override { scheduled.clear(); }

    void Dismiss(int id) override {
        // Taking the entry out of the map keeps the bubble alive until it has been closed, and
        // then releases it. An unknown id yields an empty entry and nothing happens.
        if (const auto entry = shown.extract(id)) notify_notification_close(entry.mapped().get(), nullptr);
    }

    void DismissAll() override {
        while (!shown.empty()) Dismiss(shown.begin()->first);
    }

private:
    void DeliverDue() {
        const std::int64_t now = Clock::Current()->LocalMilliseconds();
        // Each due notification gets one attempt and is dropped, shown or logged. With now at
        // 5000, a time of 5000 is due and 5001 waits. Several that are due at once come in the
        // order of their ids.
        std::erase_if(scheduled, [&](const auto& entry) {
            const Notification& notification = entry.second;
            if (notification.deliveryTime > now) return false;
            if (!ShowOnDesktop(notification)) Log::Info("Notification: {} {}", notification.title, notification.body);
            return true;
        });
    }

    bool ShowOnDesktop(const Notification& notification) {
        // Without a bus to talk to, the library would try to start one.
        if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return false;
        if (!notify_is_initted() && !notify_init(appName.c_str())) return false;

        // The body may be read as markup, so characters such as an ampersand must be escaped to
        // appear as typed.
        const std::unique_ptr<char, decltype(&g_free)> body(g_markup_escape_text(notification.body.c_str(), -1),
                                                            g_free);
        Bubble bubble(
            notify_notification_new(notification.title.c_str(), body.get(), Resources::GetPath("icon.png").c_str()),
            g_object_unref);
        if (!notify_notification_show(bubble.get(), nullptr)) return false;
        shown.insert_or_assign(notification.id, std::move(bubble));
        return true;
    }

    std::string appName;
    std::map<int, Notification> scheduled;
    std::map<int, Bubble> shown;
};

}  // namespace

std::shared_ptr<Notifications> Notifications::MakeDesktop() {
    return std::make_shared<DesktopNotifications>();
}

}  // namespace nestvale
