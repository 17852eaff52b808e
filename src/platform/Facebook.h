#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Callback.h"
#include "platform/Service.h"

namespace nestvale {

/// The phone's Facebook services, as far as the game uses them. The desktop logs in as the local account that the
/// deployment settings name, fails when they name none, and keeps the app events in the journal "app-events". Main
/// thread only; a completion may run inside its call.
class Facebook : public Service<Facebook> {
public:
    static std::shared_ptr<Facebook> MakeDesktop();

    virtual bool IsInitialized() const = 0;
    virtual void Init(Action completion) = 0;
    /// Reports that the app has started.
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name) = 0;

    /// The completion runs whether the player is logged in afterwards or not.
    virtual void LogIn(const std::vector<std::string>& readPermissions, Action completion) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    /// Empty while nobody is logged in.
    virtual std::string GetUserId() const = 0;
    virtual void GraphRequest(const std::string& path, Callback<const nlohmann::ordered_json&> completion) = 0;
};

}  // namespace nestvale
