/*
 * Turns a bird's record into a list row, and taps on it into either a choice or a paid speed-up.
 * Init stores the bird and picks the waiting or the ready state; both go through ShowWait, which
 * sets isBlocked and isHunger. Selected reads these flags to refuse a bird and otherwise reports
 * it through onSelected. Init has to come before a state change, a timer update or a tap, because
 * they read birdData.
 */
#include "screens/breeding/BreedLabItem.h"

#include "creature/BirdController.h"
#include "data/BirdData.h"
#include "data/DataManager.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/LabPictures.h"
#include "screens/breeding/SpeedUp.h"
#include "screens/breeding/SpeedUpButton.h"
#include "shell/texts/StringsConstants.h"
#include "util/Util.h"

namespace nestvale {
namespace {

constexpr const char* FEMALE_BG = "lab_item_bg_selected_female.9";
constexpr const char* MALE_BG = "male_item_selected.9";
constexpr const char* NORMAL_BG = "clan_item_bg";
constexpr float TEENAGE_COEF = 0.7f;
constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};

bool IsTooHungry(const BirdData& bird) {
    const int minimumPercent = DataManager::Config().breedHappyMin;
    // A minimum of zero or less turns the hunger check off, which also keeps the division below
    // from dividing by zero. A minimum above 100 makes that quotient 0, so the divisor is held at
    // 1 and the threshold is the full maxValue.
    if (minimumPercent <= 0) return false;
    // Both divisions drop their remainders: 30% of 100 comes to 33.
    const int threshold = bird.maxValue / std::max(1, 100 / minimumPercent);
    return bird.hunger < static_cast<float>(threshold);
}

}  // namespace

void BreedLabItem::OnAdded() {
    button = GetObject().GetComponent<ui::Button>();
    ui::Find(*this, "Picture", birdTexture);
    ui::Find(*this, "Name", birdName);
    // The layout's own colour is kept, because ShowWait paints the name white on a greyed row and
    // needs this to paint it back.
    nameColor = birdName->color;
    ui::Find(*this, "Time", time);
    ui::Find(*this, "Hungry", modeLabel);
    ui::Find(*this, "Mode", heartreadyMode);
    speedUpBtn = ui::Find(*this, "Speed Up")->AddComponent<SpeedUpButton>();
    button->onClick += Bind(this, &BreedLabItem::Selected);
    speedUpBtn->onClick += Bind(this, &BreedLabItem::OnSpeedUp);
}

void BreedLabItem::Init(const Ref<BirdController>& bird) {
    birdController = bird;
    birdData = bird->birdData;
    ShowState();
    UpdateBirdNameInView();
    LabPictures::ShowRowBird(birdTexture, *birdData, IsAdult() ? 1 : TEENAGE_COEF);
}

bool BreedLabItem::IsAdult() const {
    return birdData->age == BirdData::adult;
}

void BreedLabItem::ShowState() {
    SpeedUp::IsWaiting(*birdData) ? DisableItem() : EnableItem();
}

void BreedLabItem::EnableItem() {
    ShowWait(false);
    heartreadyMode->SetSprite(isHunger ? "hungerIcon" : "breed_mode");
}

void BreedLabItem::DisableItem() {
    ShowWait(true);
    UpdateTimer();
}

void BreedLabItem::ShowWait(bool isWaiting) {
    isBlocked = isWaiting;
    // Hunger counts only for a bird that isn't waiting, so a row shows either the timer or the
    // hunger label, not both.
    isHunger = !isWaiting && IsTooHungry(*birdData);
    const bool isGreyed = isBlocked || isHunger;
    button->color = isGreyed ? GREY : Color::WHITE;
    birdName->color = isGreyed ? Color::WHITE : nameColor;
    time->SetVisible(isWaiting);
    speedUpBtn->SetVisible(isWaiting);
    heartreadyMode->SetVisible(!isWaiting);
    modeLabel->SetVisible(isHunger);
}

void BreedLabItem::UpdateTimer() {
    const std::string& format = IsAdult() ? StringsConstants::NEXT_BREED_TEXT : StringsConstants::GROWS_TEXT;
    time->SetText(Util::Substitute(format, SpeedUp::GetTimeLeft(*birdData)));
    speedUpBtn->ShowPrice(*birdData);
}

void BreedLabItem::UpdateBirdNameInView() {
    birdName->SetText(birdData->name);
}

void BreedLabItem::ChangeAge() {
    EnableItem();
    LabPictures::ShowRowBird(birdTexture, *birdData);
}

void BreedLabItem::Selected() {
    // The age is tested first because a waiting teen is blocked too and would otherwise be told
    // that it can't breed so often.
    if (!IsAdult()) return Util::ShowToastMassage(StringsConstants::CANT_BREED_BABY);
    if (isBlocked) return Util::ShowToastMassage(StringsConstants::CANT_BREED_OFTEN);
    if (isHunger) return Util::ShowToastMassage(StringsConstants::CANT_BREED_HUNGER);
    if (isSelected) return;

    // Set before the event, because the dialog may call Deselect from its handler to refuse the
    // choice; set afterwards, the flag would stay on and the row would ignore later taps.
    isSelected = true;
    button->SetSprite(birdData->gender == BirdData::female ? FEMALE_BG : MALE_BG);
    onSelected(*this);
}

void BreedLabItem::Deselect() {
    isSelected = false;
    button->SetSprite(NORMAL_BG);
}

void BreedLabItem::OnSpeedUp() {
    const int price = SpeedUp::GetPrice(*birdData);
    if (!birdController || !SpeedUp::CanAfford(price)) return;
    if (IsAdult()) {
        // An adult's row is enabled by this callback once the rest is bought off. A teen gets no
        // callback here; its row changes through ChangeAge.
        SpeedUp::InstantBreed(birdController, price, Bind(this, &BreedLabItem::EnableItem));
    } else {
        SpeedUp::Grow(birdController, price);
    }
}

}  // namespace nestvale
