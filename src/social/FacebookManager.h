#pragma once

#include "engine/Singleton.h"

namespace nestvale {

// SHELL
class FacebookManager : public Singleton<FacebookManager> {
public:
    /// Starts the platform if need be, and reports the activation of the app.
    static void ActivateApp() {}
};

}  // namespace nestvale
