/*
 * Moves the slider steadily towards the end of the current step, and jumps to that end when
 * changeStep begins the next.
 */
#include "shell/startup/ProgressBar.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/ui/ProgressBar.h"

namespace nestvale {

void ProgressBar::OnAdded() {
    slider = GetObject().GetComponent<ui::ProgressBar>();
    slider->SetValue(0);
}

void ProgressBar::changeStep() {
    if (curStep + 1 >= std::ssize(steps)) return;
    slider->SetValue(stepEnd);
    stepStart = stepEnd;
    stepEnd = steps.at(++curStep);
}

void ProgressBar::Update() {
    if (curStep < 0) return;
    // A step from 0.2 to 0.6 that takes 4 seconds gains 0.1 a second.
    const float gain = Clock::DeltaTime() * (stepEnd - stepStart) / stepTimes.at(curStep);
    slider->SetValue(std::min(stepEnd, slider->GetValue() + gain));
}

}  // namespace nestvale
