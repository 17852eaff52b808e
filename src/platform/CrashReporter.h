#pragma once

#include <exception>
#include <functional>
#include <map>
#include <string>

#include "platform/Service.h"

namespace nestvale {

/// The crash-reporting service; safe on any thread. On the desktop it keeps the journal "crashes".
class CrashReporter : public Service<CrashReporter> {
public:
    /// What a report says besides the failure.
    struct Details {
        std::string userId;
        std::string userName;
        std::map<std::string, std::map<std::string, std::string>> tabs;
    };
    using Edit = std::function<void(Details&)>;

    static std::shared_ptr<CrashReporter> MakeDesktop();

    /// Changes the details that every later report starts from.
    virtual void Configure(const Edit& edit) = 0;
    /// Sends one report; `complete` changes the details of this one only.
    virtual void Notify(const std::exception& failure, const Edit& complete) = 0;
};

}  // namespace nestvale
