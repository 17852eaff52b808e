#pragma once

#include <array>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Fwd.h"
#include "screens/breeding/BreedWheel.h"
#include "screens/breeding/RoulettEggController.h"

namespace nestvale {

class WheelArrow;
class WheelLights;

/// One of the lab's four wheels on screen, with its respin button. It shows a BreedWheel and decides nothing.
class WheelView final : public Component {
public:
    /// Hidden, below `parent`.
    static Ref<WheelView> Create(int id, const Ref<GameObject>& parent);
    explicit WheelView(int id) : id(id) {}

    /// A tap on the wheel asks for its first spin, and the button for the others.
    Event<> onSpinButtonClicked;

    /// Paints a new wheel and slides it in.
    void Show(const BreedWheel& wheel, const EggColors& eggColors);
    void ShowClubBoost(const BreedWheel& wheel, int percent);
    void SetTitle(const std::string& title);
    void SlideAway();
    /// At once; a spin under way never ends.
    void Hide();

    /// `wheel` has made the spin already: its widening is shown while the arrow sets off.
    void Rotate(const BreedWheel& wheel, const BreedWheel::Spin& spin, Action onRotationComplete);
    void Celebrate(const BreedWheel& wheel, BreedWheel::EggColorMode result);
    /// Shows the button with the next price and widening, unless the wheel has no more spins.
    void OfferRespin(const BreedWheel& wheel);
    /// `isEnd`: the widenings are used up, so the badge promises nothing.
    void DisableProbabilityView(bool isEnd);

private:
    void OnAdded() override;
    Ref<ui::Sprite> AddSegment(int index);
    Color ColorOf(BreedWheel::Segment segment) const;
    void Widen(const BreedWheel& wheel);
    void OnSegmentOpeningComplete();
    void EnableProbabilityView(std::optional<int> boost);

    int id;
    Vec2 hubPosition{0, 0};
    Ref<ui::Button> face, spinBtn;
    std::array<Ref<ui::Sprite>, BreedWheel::SEGMENT_COUNT> segments;
    /// Copies of the parent segments that a widening is pushing aside.
    std::vector<Ref<GameObject>> yieldingSegments;
    Ref<WheelArrow> arrow;
    Ref<WheelLights> lights;
    Ref<RoulettEggController> coloredEgg1, parentEgg;
    Ref<ui::Label> titleLabel, clubBoostLabel, spinCost, firstSpinCost, probabilityLabel;
    Ref<GameObject> specialLabel, clubBoostParent, firstSpinPrice, probabilityBadge;
};

}  // namespace nestvale
