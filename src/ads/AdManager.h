#pragma once

#include "engine/Singleton.h"

namespace nestvale {

// SHELL
class AdManager : public Singleton<AdManager> {
public:
    void InitData(bool, bool) {}
    void SetIconTouchable(bool) {}
};

}  // namespace nestvale
