#pragma once

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class BirdAI;
class BirdController;
class BirdCountdown;
class BirdPortrait;

/// The popup beside a bird of the player's own cage: how the bird is, and the buttons that sell, move, breed, rename
/// and speed it up. Opening it pauses the bird, and closing it does not resume it.
class BirdDialog final : public Dialog {
public:
    using Dialog::Show;
    void Show(const Ref<BirdAI>& birdAI);

    /// For a teen that has grown up, which need not be the one on show.
    void UpdateData(const Ref<BirdController>& bird);
    /// The scene's two timers; a bird has only one wait at a time.
    void UpdateGrow() { SetMode(); }
    void UpdateTimer() { SetMode(); }

private:
    void OnAdded() override;
    void OnClick(const char* button, void (BirdDialog::*operation)());

    void setAge();
    void setHappyness(float share);
    void setHunger(float share);
    void SetSellButtonView(bool canSell);
    void SetMode();
    void PlaceBesideBird();

    void confirmBirdSellDialog();
    void Move();
    void Breed();
    void RenameBird();

    Ref<BirdPortrait> portrait;
    Ref<BirdCountdown> countdown;
    Ref<ui::Label> birdName, sellCoinLabel, sellExpLabel;
    Ref<ui::ProgressBar> happyProgressBar, hungerProgressBar;
    Ref<ui::Button> sellBtn, switchBtn;
    Ref<ui::Widget> background, sellReturns;
    /// With the countdown.
    float fullHeight = 0;

    Ref<BirdController> birdController;
};

}  // namespace nestvale
