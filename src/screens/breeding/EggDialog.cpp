/*
 * Shows the time left and the price for one egg, and hatches it on a tap. Both Show overloads
 * reduce their argument to its BirdController, and opening, updating and hatching each check first
 * that the bird's record still says egg. The class itself calls UpdateTimer only on opening, so
 * the text and the price move on only when something calls it again.
 */
#include "screens/breeding/EggDialog.h"

#include "creature/EggBirdAI.h"
#include "creature/SpineEggBird.h"
#include "engine/ui/Widgets.h"
#include "screens/PlacePopup.h"
#include "screens/breeding/SpeedUp.h"
#include "screens/breeding/SpeedUpButton.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

/// From the egg to the popup, in world units.
constexpr Vec2 POPUP_OFFSET{0, 1};

}  // namespace

void EggDialog::OnAdded() {
    ui::Find(*this, "Time", hatchTime);
    instantHatchButton = ui::Find(*this, "Speed Up")->AddComponent<SpeedUpButton>();
    // shownPrice is read at the tap, not when the handler is bound, so the cost is the one set by
    // the latest UpdateTimer.
    instantHatchButton->onClick += Bind(this, [this] { Hatch(shownPrice); });
}

void EggDialog::Show(const Ref<EggBirdAI>& egg) {
    InitEggBirdDialog(egg->birdController);
}

void EggDialog::Show(const Ref<SpineEggBird>& egg) {
    InitEggBirdDialog(egg->birdController);
}

void EggDialog::InitEggBirdDialog(const Ref<BirdController>& egg) {
    birdController = egg;
    // The controller is already replaced here: if the dialog was open for another egg, the next
    // UpdateTimer hides it.
    if (!IsStillAnEgg()) return;
    Dialog::Show();
    PlacePopup(GetObject(), Vec2(egg->getGameObject()->GetPosition()) + POPUP_OFFSET);
    UpdateTimer();
}

// One that shakes is a teen by its record, and a speed-up would be paid for nothing.
bool EggDialog::IsStillAnEgg() const {
    return birdController && birdController->birdData->age == BirdData::egg;
}

void EggDialog::UpdateTimer() {
    if (!IsStillAnEgg()) return Hide();
    const BirdData& egg = *birdController->birdData;
    hatchTime->SetText(StringsConstants::hatches_in + "\n" + SpeedUp::GetTimeLeft(egg));
    shownPrice = instantHatchButton->ShowPrice(egg);
}

void EggDialog::Hatch(int instantGrowFeather) {
    // Checked again at the tap, since the record can change after the last update. The dialog does
    // not close itself here; Hide is handed on as the callback.
    if (!IsStillAnEgg() || !SpeedUp::CanAfford(instantGrowFeather)) return;
    SpeedUp::Hatch(birdController, instantGrowFeather, Bind(this, &EggDialog::Hide));
}

}  // namespace nestvale
