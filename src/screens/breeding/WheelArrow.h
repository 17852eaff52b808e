#pragma once

#include "engine/Component.h"
#include "screens/breeding/BreedWheel.h"

namespace nestvale {

/// The arrow of a breeding wheel. Unturned, it points at the middle of segment 0.
class WheelArrow final : public Component {
public:
    void Reset();
    /// Starts from segment 0 and slows down to the spin's stop.
    void Rotate(const BreedWheel::Spin& spin, Action onRotationComplete);
    /// Makes the button shrink and grow by turns, until its tweens are stopped.
    void ScaleFinishBtn(const Ref<GameObject>& finishBtn);

    /// How far it has come since its start, in turns clockwise.
    float GetTurns() const { return turns; }
    int GetSegment() const { return BreedWheel::SegmentAt(turns); }

private:
    void FinBtnOnComplete(const Ref<GameObject>& finishBtn);
    void SetTurns(float newTurns);

    float turns = 0;
};

}  // namespace nestvale
