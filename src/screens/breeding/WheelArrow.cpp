/*
 * Turns the arrow by a tween over a number of turns, and pulses a button with two tweens that
 * start each other. SetTurns keeps the number and the drawn angle in step, so GetSegment can be
 * read in mid-spin.
 */
#include "screens/breeding/WheelArrow.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace nestvale {
namespace {

constexpr float SECONDS_PER_TURN = 0.5f;
constexpr float PULSE_LOW_SCALE = 0.5f;
/// Scale a second.
constexpr float PULSE_SPEED = 1.5f;

Tween& PulseTo(const Ref<GameObject>& object, float scale) {
    // The time follows from distance and speed: (1 - 0.5) / 1.5 is about 0.33 s each way.
    return Tween::ScaleTo(object, {scale, scale}, (1 - PULSE_LOW_SCALE) / PULSE_SPEED).With(Ease::Linear);
}

}  // namespace

void WheelArrow::Reset() {
    Tween::StopAll(GetObject());
    SetTurns(0);
}

void WheelArrow::Rotate(const BreedWheel::Spin& spin, Action onRotationComplete) {
    Reset();
    const auto fullTurns = static_cast<float>(spin.fullTurns);
    // The time counts full turns only: 4 full turns and a stop of 0.25 cover 4.25 turns in 2 s.
    Tween::Value(GetObject(), 0, fullTurns + spin.stop, fullTurns * SECONDS_PER_TURN, Bind(this, &WheelArrow::SetTurns))
        .With(Ease::OutSine)
        .OnComplete(std::move(onRotationComplete));
}

void WheelArrow::ScaleFinishBtn(const Ref<GameObject>& finishBtn) {
    PulseTo(finishBtn, PULSE_LOW_SCALE).OnComplete(Bind(this, [this, finishBtn] { FinBtnOnComplete(finishBtn); }));
}

void WheelArrow::FinBtnOnComplete(const Ref<GameObject>& finishBtn) {
    PulseTo(finishBtn, 1).OnComplete(Bind(this, [this, finishBtn] { ScaleFinishBtn(finishBtn); }));
}

void WheelArrow::SetTurns(float newTurns) {
    turns = newTurns;
    // Clockwise is negative here, so 0.25 turns is drawn as -90 degrees.
    GetObject().SetRotation(-360 * turns);
}

}  // namespace nestvale
