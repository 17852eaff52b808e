#include "screens/breeding/WheelArrow.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace nestvale {
namespace {

constexpr float SECONDS_PER_TURN = 0.5f;

}  // namespace

void WheelArrow::Reset() {
    Tween::StopAll(GetObject());
    SetTurns(0);
}

void WheelArrow::Rotate(const BreedWheel::Spin& spin, Action onRotationComplete) {
    Reset();
    const auto fullTurns = static_cast<float>(spin.fullTurns);
    Tween::Value(GetObject(), 0, fullTurns + spin.stop, fullTurns * SECONDS_PER_TURN, Bind(this, &WheelArrow::SetTurns))
        .With(Ease::OutSine)
        .OnComplete(std::move(onRotationComplete));
}

void WheelArrow::SetTurns(float newTurns) {
    turns = newTurns;
    GetObject().SetRotation(-360 * turns);
}

}  // namespace nestvale
