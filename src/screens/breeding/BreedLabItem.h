#pragma once

#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

class BirdController;
class BirdData;
class SpeedUpButton;

/// One bird in the lab's lists. It tells whether the bird may breed now, counts down its wait and sells a speed-up.
class BreedLabItem final : public Component {
public:
    /// A tap has made it the chosen parent.
    Event<BreedLabItem&> onSelected;

    Ref<BirdController> birdController;
    std::shared_ptr<BirdData> birdData;
    /// A teen, or an adult that rests after a breeding.
    bool isBlocked = false;

    void Init(const Ref<BirdController>& bird);
    /// Enables or disables it, as its bird can breed or not.
    void ShowState();
    void EnableItem();
    void DisableItem();
    void UpdateTimer();
    void UpdateBirdNameInView();
    /// Its teen has grown up.
    void ChangeAge();
    void Deselect();

private:
    void OnAdded() override;
    void Selected();
    void OnSpeedUp();
    void ShowWait(bool isWaiting);
    bool IsAdult() const;

    Ref<ui::Button> button;
    Ref<ui::Picture> birdTexture;
    Ref<ui::Label> birdName, time, modeLabel;
    Ref<ui::Sprite> heartreadyMode;
    Ref<SpeedUpButton> speedUpBtn;
    Color nameColor;
    bool isSelected = false;
    bool isHunger = false;
};

}  // namespace nestvale
