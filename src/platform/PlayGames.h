#pragma once

#include <memory>
#include <string>

#include "engine/Callback.h"

namespace nestvale {

/// The phone's Play Games sign-in, as far as the game uses it. Main thread only.
class PlayGames {
public:
    struct LocalUser {
        std::string id;
        std::string userName;
    };

    virtual ~PlayGames() = default;

    /// The service in use. On the desktop it signs in as the local account that the deployment settings name, at once,
    /// and fails when they name none.
    static PlayGames& Current();
    /// Replaces the service; null brings the desktop's back, signed out.
    static void Use(std::shared_ptr<PlayGames> service);

    /// Every scene does this first; no sign-in succeeds before.
    virtual void Activate(bool debugLog) = 0;
    /// `completion` is told whether the player is now signed in. It may run inside this call.
    virtual void Authenticate(Callback<bool> completion) = 0;
    virtual void SignOut() = 0;
    /// Both texts are empty while nobody is signed in.
    virtual LocalUser GetLocalUser() const = 0;
};

}  // namespace nestvale
