#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

class BirdController;
class SpeedUpButton;

/// The time until a young bird's next stage or an adult's next breeding, with the buttons that end the wait. Its object
/// holds a label "Time", a `<speed-up>` named "Speed Up" and perhaps a button "Video"; it hides while there is no wait.
class BirdCountdown final : public Component {
public:
    /// Raised once a speed-up has been carried out.
    Event<> onSpedUp;

    void SetBird(const Ref<BirdController>& bird);
    void Refresh();
    bool IsWaiting() const;

private:
    void OnAdded() override;
    void BuySpeedUp();
    void ShowVideo();
    void EndWait(int price);

    Ref<ui::Label> timerLabel;
    Ref<SpeedUpButton> speedUpBtn;
    Ref<GameObject> videoSpeedUp;

    Ref<BirdController> birdController;
    bool isEgg = false;
};

}  // namespace nestvale
