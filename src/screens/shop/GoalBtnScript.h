#pragma once

#include "engine/Component.h"

namespace nestvale {

/// Sits on the HUD's goal button during its first entry: the button grows in the middle of the screen, rests there, and
/// flies to its place. Until then GoalManager leaves the button alone.
class GoalBtnScript final : public Component {
public:
    void OnFirstTweenComplete();
    void OnSecondTweenComplete();

private:
    void Finish();
};

}  // namespace nestvale
