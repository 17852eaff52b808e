#pragma once

#include <cstdint>
#include <string>

#include "platform/Service.h"

namespace nestvale {

/// Local notifications. The desktop shows each at its time for as long as the game runs, minimised too, and logs those
/// that no notification daemon takes. Main thread only.
class Notifications : public Service<Notifications> {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
    };

    struct Notification {
        int id = 0;
        std::string title;
        std::string body;
        std::int64_t deliveryTime = 0;  ///< as Clock::LocalMilliseconds
        std::string smallIcon;
        std::string largeIcon;
    };

    static std::shared_ptr<Notifications> MakeDesktop();

    virtual void Initialize(const Channel& channel) = 0;
    virtual void Schedule(Notification notification) = 0;
    /// Cancelling withdraws what is still to come; dismissing removes what has been shown.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual void Dismiss(int id) = 0;
    virtual void DismissAll() = 0;
};

}  // namespace nestvale
