#pragma once

#include <memory>
#include <string>

#include "engine/Callback.h"
#include "platform/Service.h"

namespace nestvale {

/// The phone's Play Games sign-in, as far as the game uses it. Main thread only.
class PlayGames : public Service<PlayGames> {
public:
    struct LocalUser {
        std::string id;
        std::string userName;
    };

    /// Signs in, at once, as the local account that the deployment settings name, and fails when they name none.
    static std::shared_ptr<PlayGames> MakeDesktop();

    /// Every scene does this first; no sign-in succeeds before.
    virtual void Activate(bool debugLog) = 0;
    /// `completion` is told whether the player is now signed in. It may run inside this call.
    virtual void Authenticate(Callback<bool> completion) = 0;
    virtual void SignOut() = 0;
    /// Both texts are empty while nobody is signed in.
    virtual LocalUser GetLocalUser() const = 0;
};

}  // namespace nestvale
