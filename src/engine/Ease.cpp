/*
 * Maps a share of time to a share of progress along the chosen curve, clamping times outside 0 to
 * 1.
 */
#include "engine/Ease.h"

#include <cmath>

#include "engine/Math.h"

namespace nestvale {

float ApplyEase(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::InSine: return 1 - std::cos(time * PI / 2);
        case Ease::OutSine: return std::sin(time * PI / 2);
        case Ease::InOutSine: return (1 - std::cos(time * PI)) / 2;
        case Ease::OutExpo: return 1 - std::exp2(-10 * time);
        // The halves mirror each other: 0.25 gives 0.03125, 0.75 gives 0.96875, and both formulas
        // meet at 0.5.
        case Ease::InOutQuart: return time < 0.5f ? 8 * std::pow(time, 4.0f) : 1 - 8 * std::pow(1 - time, 4.0f);
        case Ease::Linear: break;
    }
    return time;
}

}  // namespace nestvale
