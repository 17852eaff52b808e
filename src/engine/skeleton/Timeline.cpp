/*
 * Shapes progress with parts of sine and cosine waves that still run from 0 to 1.
 */
#include "engine/skeleton/Timeline.h"

#include <cmath>
#include <numbers>

namespace nestvale::skeleton {

float Shape(KeyEase ease, float progress) {
    constexpr float HALF_TURN = std::numbers::pi_v<float>;
    switch (ease) {
        case KeyEase::In: return 1 - std::cos(progress * HALF_TURN / 2);
        case KeyEase::Out: return std::sin(progress * HALF_TURN / 2);
        case KeyEase::InOut: return (1 - std::cos(progress * HALF_TURN)) / 2;
        // Keeps the earlier key's value until Blend reaches the next key.
        case KeyEase::Step: return 0;
        case KeyEase::Linear: break;
    }
    return progress;
}

}  // namespace nestvale::skeleton
