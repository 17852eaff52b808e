#pragma once

#include <array>
#include <bitset>

#include "engine/Component.h"
#include "engine/ui/Fwd.h"
#include "screens/breeding/BreedWheel.h"

namespace nestvale {

class WheelArrow;

/// The life in a breeding wheel: one bulb beside each segment, the gleam under the arrow, the rays behind the wheel and
/// the hand that asks for the first tap.
class WheelLights final : public Component {
public:
    using Band = std::bitset<BreedWheel::SEGMENT_COUNT>;

    explicit WheelLights(Ref<WheelArrow> arrow) : arrow(std::move(arrow)) {}

    /// The bulbs twinkle and the hand taps.
    void Invite();
    /// The bulbs trail the arrow.
    void Chase();
    /// The bulbs of the winning band flash, and then stay lit.
    void Celebrate(Band band);

private:
    enum class Mood { Inviting, Chasing, Celebrating };

    void OnAdded() override;
    void Update() override;
    void SetMood(Mood newMood);
    bool IsLit(int segment) const;
    void MoveHand();

    Ref<WheelArrow> arrow;
    std::array<Ref<GameObject>, BreedWheel::SEGMENT_COUNT> bulbs;
    Ref<GameObject> highlight, halo, hint, ripple, hand;
    Mood mood = Mood::Inviting;
    float moodSeconds = 0;
    Band winners;
};

}  // namespace nestvale
