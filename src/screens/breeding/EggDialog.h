#pragma once

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class BirdController;
class EggBirdAI;
class SpeedUpButton;
class SpineEggBird;

/// The popup above an egg in the nest: the time until it hatches, and a button that hatches it now.
class EggDialog final : public Dialog {
public:
    using Dialog::Show;
    void Show(const Ref<EggBirdAI>& egg);
    void Show(const Ref<SpineEggBird>& egg);
    void UpdateTimer();

private:
    void OnAdded() override;
    void InitEggBirdDialog(const Ref<BirdController>& egg);
    bool IsStillAnEgg() const;
    void Hatch(int instantGrowFeather);

    Ref<ui::Label> hatchTime;
    Ref<SpeedUpButton> instantHatchButton;

    Ref<BirdController> birdController;
    /// What the button says is what a tap costs.
    int shownPrice = 0;
};

}  // namespace nestvale
