#pragma once

#include "data/PreferenceManager.h"
#include "engine/Singleton.h"

namespace nestvale {

/// Marks the tutorial as seen. The cards themselves are TutorialDialog's.
class TutorialManager : public Singleton<TutorialManager> {
public:
    static TutorialManager& GetInstanse() { return GetInstance(); }

    void ShowTutorial() { PreferenceManager::getInstance().SetTutorialPassed(true); }
};

}  // namespace nestvale
