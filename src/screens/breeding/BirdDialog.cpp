/*
 * Shows one bird's state beside it and passes the player's choice on to BirdActions, BreedManager
 * or the rename dialog. Show takes the bird, pauses its AI and fills the widgets; setAge handles
 * what depends on age, and UpdateData runs it again. The countdown governs the layout: whether it
 * waits decides where the two lower buttons stand and how tall the background is.
 */
#include "screens/breeding/BirdDialog.h"

#include "creature/BirdAI.h"
#include "engine/ui/Widgets.h"
#include "rules/BreedManager.h"
#include "screens/PlacePopup.h"
#include "screens/breeding/BirdActions.h"
#include "screens/breeding/BirdCountdown.h"
#include "screens/breeding/BirdPortrait.h"
#include "screens/social/AskToConfirm.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "util/Util.h"

namespace nestvale {
namespace {

/// From the bird towards the middle of the screen, in world units; and further in widget units, so that a popup of this
/// width leaves the bird in sight.
constexpr float SIDE_OFFSET = 1.5f;
constexpr float CLEARANCE = 76;

// The two buttons stand below the countdown, or in its place when there is none.
constexpr float MOVE_BUTTON_X = -85;
constexpr float SELL_BUTTON_X = 60;
constexpr float DEFAULT_BUTTONS_Y = -165;
constexpr float CENTERED_BUTTONS_Y = -100;

/// Of a sell button that cannot be used.
constexpr Color sellBtnColor = Color::FromRgb(0xe8e4dc);
constexpr float DIMMED_ALPHA = 0.5f;

}  // namespace

void BirdDialog::OnAdded() {
    background = GetObject().GetComponent<ui::Widget>();
    // Taken from the layout once, before SetMode can shrink the background; measured later, a
    // shortened height could pass for the full one.
    fullHeight = background->GetHeight();
    portrait = ui::Find(*this, "Portrait")->AddComponent<BirdPortrait>();
    countdown = ui::Find(*this, "Countdown")->AddComponent<BirdCountdown>();
    countdown->onSpedUp += Bind(this, &BirdDialog::Hide);

    ui::Find(*this, "Name", birdName);
    ui::Find(*this, "Happy", happyProgressBar);
    ui::Find(*this, "Hunger", hungerProgressBar);
    ui::Find(*this, "Move", switchBtn);
    ui::Find(*this, "Sell", sellBtn);
    ui::Find(*this, "Sell/Returns", sellReturns);
    ui::Find(*this, "Sell/Coins", sellCoinLabel);
    ui::Find(*this, "Sell/Exp", sellExpLabel);

    OnClick("Sell", &BirdDialog::confirmBirdSellDialog);
    OnClick("Move", &BirdDialog::Move);
    OnClick("Breed", &BirdDialog::Breed);
    OnClick("Rename", &BirdDialog::RenameBird);
}

void BirdDialog::OnClick(const char* button, void (BirdDialog::*operation)()) {
    // The operations use birdController without a test of their own, because a tap after the bird
    // has gone just closes the dialog.
    ui::Find<ui::Button>(*this, button)->onClick +=
        Bind(this, [this, operation] { birdController ? (this->*operation)() : Hide(); });
}

void BirdDialog::Show(const Ref<BirdAI>& birdAI) {
    Dialog::Show();
    birdController = birdAI->birdController;
    birdAI->pauseAI();

    const BirdData& bird = *birdController->birdData;
    birdName->SetText(bird.name);
    setHappyness(bird.happy / static_cast<float>(bird.maxValue));
    setHunger(bird.hunger / static_cast<float>(bird.maxValue));
    sellCoinLabel->SetText(std::to_string(bird.sellPriceCoins));
    sellExpLabel->SetText(std::to_string(bird.sellExp));
    // Comes before setAge, since SetMode asks the countdown whether this bird waits.
    // PlaceBesideBird comes last because SetMode changes the height that has to fit on the screen.
    countdown->SetBird(birdController);
    setAge();
    PlaceBesideBird();
}

void BirdDialog::UpdateData(const Ref<BirdController>& bird) {
    if (bird == birdController) setAge();
}

void BirdDialog::setAge() {
    const BirdData& bird = *birdController->birdData;
    portrait->Show(bird);
    SetSellButtonView(bird.age == BirdData::adult);
    SetMode();
}

void BirdDialog::setHappyness(float share) {
    happyProgressBar->SetValue(share);
}

void BirdDialog::setHunger(float share) {
    hungerProgressBar->SetValue(share);
}

// Dimmed, not disabled: a tap still says why a teen cannot be sold.
void BirdDialog::SetSellButtonView(bool canSell) {
    sellBtn->SetSprite(canSell ? "button_orange" : "button_grey");
    sellBtn->color = canSell ? Color::WHITE : sellBtnColor;
    sellBtn->SetPressedSprite(canSell ? "sellBtnPressed" : "");
    sellReturns->SetAlpha(canSell ? 1 : DIMMED_ALPHA);
}

void BirdDialog::SetMode() {
    countdown->Refresh();
    const float y = countdown->IsWaiting() ? DEFAULT_BUTTONS_Y : CENTERED_BUTTONS_Y;
    switchBtn->SetLocalPosition({MOVE_BUTTON_X, y});
    sellBtn->SetLocalPosition({SELL_BUTTON_X, y});
    // During a wait y is -165 and the height stays full. Otherwise y is -100, the buttons rise by
    // 65, and a full height of 400 becomes 335.
    background->SetHeight(fullHeight - (y - DEFAULT_BUTTONS_Y));
}

void BirdDialog::PlaceBesideBird() {
    // Points towards x 0. A bird at -2 gets its popup from -0.5 in the world and 76 widget units
    // further right, before PlacePopup fits it on the screen.
    const float side = birdController->getX() < 0 ? 1 : -1;
    const Vec2 position = birdController->getGameObject()->GetPosition();
    PlacePopup(GetObject(), position + Vec2(side * SIDE_OFFSET, 0), {side * CLEARANCE, 0});
}

void BirdDialog::confirmBirdSellDialog() {
    const BirdData& bird = *birdController->birdData;
    if (bird.age != BirdData::adult) return Util::ShowToastMassage(StringsConstants::CANT_SELL_TEEN);
    Hide();
    // Captures a copy of the id, because the bird's record may be gone by the time the player
    // answers.
    AskToConfirm("", Util::Substitute(StringsConstants::sellBirdMessage, bird.name, bird.sellPriceCoins),
                 Bind(this, [id = bird.userBirdId] { BirdActions::sellBird(id); }));
}

void BirdDialog::Move() {
    // Hide is passed as onChosen, so this dialog stays open while the alert waits for a choice,
    // and also when the inventory turns out to be full.
    BirdActions::Move(birdController->birdData->userBirdId, Bind(this, &BirdDialog::Hide));
}

void BirdDialog::Breed() {
    // The next line reads birdController after the dialog has closed, so Hide has to leave that
    // field set.
    Hide();
    BreedManager::GetInstance().CheckBreed(birdController);
}

void BirdDialog::RenameBird() {
    Hide();
    DialogManager::GetInstance().ShowBirdRenameDialog(birdController->getGameObject());
}

}  // namespace nestvale
