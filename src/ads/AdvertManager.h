#pragma once

#include <string>

#include "engine/Callback.h"
#include "engine/Singleton.h"

namespace nestvale {

// SHELL
class AdvertManager : public Singleton<AdvertManager> {
public:
    bool wasInited = false;
    bool adExists = false;
    bool AdExists(const std::string&) const { return false; }
    void ShowAd(Action, const std::string&, Action = {}) {}
};

}  // namespace nestvale
