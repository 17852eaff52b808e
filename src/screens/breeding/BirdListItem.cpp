/*
 * Shows one bird's record as a row and passes its buttons on to the shared bird actions. Create
 * builds the widgets, InitBirdListItem ties them to a bird, and the list then calls the small
 * update methods when the age, name or wait changes. Sell and Move stay pressable when they are
 * refused, so that a toast can give the reason; the grey sprite is the sign of it.
 */
#include "screens/breeding/BirdListItem.h"

#include "creature/BirdController.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/BirdActions.h"
#include "screens/breeding/BirdCountdown.h"
#include "screens/breeding/BirdPortrait.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "util/Util.h"

namespace nestvale {
namespace {

/// Of a button that only says why it cannot be used.
constexpr const char* REFUSING_SPRITE = "button_grey";
constexpr const char* SELL_SPRITE = "button_orange";

}  // namespace

Ref<BirdListItem> BirdListItem::Create(GameObject& grid) {
    return ui::Layout::Instantiate("breeding/bird_row.xml", grid)->AddComponent<BirdListItem>();
}

// Has to run before InitBirdListItem, which uses these widgets without checking them.
void BirdListItem::OnAdded() {
    portrait = ui::Find(*this, "Portrait")->AddComponent<BirdPortrait>();
    countdown = ui::Find(*this, "Countdown")->AddComponent<BirdCountdown>();
    ui::Find(*this, "Name", name);
    ui::Find(*this, "Pencil", editName);
    ui::Find(*this, "Sell Price/Value", sellPrice);
    ui::Find(*this, "Sell Exp/Value", sellExpValue);
    ui::Find(*this, "Rename", renameBtn);
    ui::Find(*this, "Sell", sellBtn);
    ui::Find(*this, "Move", moveBtn);
    renameBtn->onClick += Bind(this, &BirdListItem::RenameBird);
    sellBtn->onClick += Bind(this, &BirdListItem::confirmBirdSellDialog);
    moveBtn->onClick += Bind(this, &BirdListItem::Move);
}

void BirdListItem::InitBirdListItem(const Ref<BirdController>& bird) {
    birdController = bird;
    birdData = bird->birdData;
    isEgg = birdData->age == BirdData::egg;

    UpdateBirdNameInView();
    sellPrice->SetText(std::to_string(birdData->sellPriceCoins));
    sellExpValue->SetText(std::to_string(birdData->sellExp) + " " + StringsConstants::exp);
    editName->SetVisible(!isEgg);
    renameBtn->hasCollider = !isEgg;
    if (isEgg) moveBtn->SetSprite(REFUSING_SPRITE);
    // The countdown needs its bird before ChangeAge, which ends by refreshing it.
    countdown->SetBird(bird);
    ChangeAge();
}

void BirdListItem::UpdateTimer() {
    countdown->Refresh();
}

void BirdListItem::ChangeAge() {
    const bool isAdult = birdData->age == BirdData::adult;
    // An egg passes 0.7 as well, but the portrait applies the size to hatched birds only.
    portrait->Show(*birdData, isAdult ? 1 : teenageCoef);
    sellBtn->SetSprite(isAdult ? SELL_SPRITE : REFUSING_SPRITE);
    UpdateTimer();
}

void BirdListItem::UpdateBirdNameInView() {
    name->SetText(birdData->name);
}

void BirdListItem::confirmBirdSellDialog() {
    // The age is read at the press, so a teen that has grown up since the row was made can be
    // sold.
    if (birdData->age == BirdData::adult) return BirdActions::sellBird(birdData->userBirdId);
    Util::ShowToastMassage(isEgg ? StringsConstants::CANT_SELL_EGG : StringsConstants::CANT_SELL_TEEN);
}

void BirdListItem::Move() {
    if (isEgg) return Util::ShowToastMassage(StringsConstants::CANT_MOVE_TEEN);
    BirdActions::Move(birdData->userBirdId);
}

void BirdListItem::RenameBird() {
    // Renaming works on the bird's object, where selling and moving take its id; without a
    // controller the press does nothing.
    if (birdController) DialogManager::GetInstance().ShowBirdRenameDialog(birdController->getGameObject());
}

}  // namespace nestvale
