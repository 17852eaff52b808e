/*
 * Shows how long a bird has to wait and ends the wait for a price or a video. IsWaiting decides
 * whether the object is visible, and BuySpeedUp and EndWait ask it again because the bird can
 * change after the last Refresh. Both ways of paying meet in EndWait, which refreshes the display
 * and raises onSpedUp when the speed-up is done.
 */
#include "screens/breeding/BirdCountdown.h"

#include "creature/BirdController.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/SpeedUp.h"
#include "screens/breeding/SpeedUpButton.h"
#include "shell/texts/StringsConstants.h"
#include "util/Text.h"

namespace nestvale {

void BirdCountdown::OnAdded() {
    ui::Find(*this, "Time", timerLabel);
    speedUpBtn = ui::Find(*this, "Speed Up")->AddComponent<SpeedUpButton>();
    speedUpBtn->onClick += Bind(this, &BirdCountdown::BuySpeedUp);

    videoSpeedUp = GetObject().FindChild("Buttons")->FindChild("Video");
    if (videoSpeedUp) videoSpeedUp->GetComponent<ui::Button>()->onClick += Bind(this, &BirdCountdown::ShowVideo);
}

void BirdCountdown::SetBird(const Ref<BirdController>& bird) {
    birdController = bird;
    // Remembered so that the wait counts as over once an egg's age turns to teen. A bird first set
    // as a teen goes by SpeedUp::IsWaiting instead.
    isEgg = bird->birdData->age == BirdData::egg;
    Refresh();
}

bool BirdCountdown::IsWaiting() const {
    if (!birdController) return false;
    // The record of an egg that shakes already says "teen", but there is no teen yet to speed up.
    const BirdData& bird = *birdController->birdData;
    return isEgg ? bird.age == BirdData::egg : SpeedUp::IsWaiting(bird);
}

void BirdCountdown::Refresh() {
    GetObject().SetActive(IsWaiting());
    if (!IsWaiting()) return;

    const BirdData& bird = *birdController->birdData;
    const std::string& line =
        bird.age == BirdData::adult ? StringsConstants::NEXT_BREED_DIALOG_TEXT : StringsConstants::GROWS_DIALOG_TEXT;
    timerLabel->SetText(Util::Substitute(line, SpeedUp::GetTimeLeft(bird)));
    const int price = speedUpBtn->ShowPrice(bird);
    if (videoSpeedUp) videoSpeedUp->SetActive(SpeedUp::OffersVideo(price));
}

void BirdCountdown::BuySpeedUp() {
    if (!IsWaiting()) return;
    // Worked out afresh at the tap, since the price on the button dates from the last Refresh.
    const int price = SpeedUp::GetPrice(*birdController->birdData);
    if (SpeedUp::CanAfford(price)) EndWait(price);
}

void BirdCountdown::ShowVideo() {
    SpeedUp::ShowVideo(Bind(this, [this] { EndWait(0); }));
}

void BirdCountdown::EndWait(int price) {
    // The wait may have run out during the video; then nothing is sped up and onSpedUp is not
    // raised.
    if (!IsWaiting()) return;
    const Action onDone = Bind(this, [this] {
        Refresh();
        onSpedUp();
    });
    if (birdController->birdData->age == BirdData::adult) {
        SpeedUp::InstantBreed(birdController, price, onDone);
    } else {
        SpeedUp::Hatch(birdController, price, onDone);
    }
}

}  // namespace nestvale
