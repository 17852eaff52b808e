#pragma once

#include <string>

#include "platform/Service.h"

namespace nestvale {

/// The phone's list of installed apps.
class Packages : public Service<Packages> {
public:
    static std::shared_ptr<Packages> MakeDesktop() { return std::make_shared<Packages>(); }

    /// Whether an app of that package can be started. A desktop has none.
    virtual bool CanLaunch(const std::string& /*packageName*/) { return false; }
};

}  // namespace nestvale
