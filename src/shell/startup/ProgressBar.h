#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

/// Fills the loading scene's bar, on whose object it sits, in three steps. Each creeps towards its end and waits there.
class ProgressBar final : public Component {
public:
    /// The bar's value at the end of each step.
    static constexpr std::array<float, 3> steps = {0.2f, 1, 1};

    /// Seconds that each step takes to fill.
    std::array<float, 3> stepTimes = {2, 1, 1};

    /// Completes the running step at once and begins the next; nothing after the last.
    void changeStep();

private:
    void OnAdded() override;
    void Update() override;

    Ref<ui::ProgressBar> slider;
    int curStep = -1;
    float stepStart = 0;
    float stepEnd = 0;
};

}  // namespace nestvale
