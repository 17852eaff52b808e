#pragma once

#include "engine/Singleton.h"

namespace nestvale {

// SHELL
class NewsManager : public Singleton<NewsManager> {
public:
    void Init() {}
    void ShowNotificationOnIcon() {}
};

}  // namespace nestvale
