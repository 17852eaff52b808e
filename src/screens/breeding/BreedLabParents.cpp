/*
 * Keeps the two lists of birds and the choice of a pair, its price and its elixir. InitItems
 * builds rows from the cage's birds, and a tap on a row arrives in ParentSelected, which filters
 * the opposite list to the same species. ShowReadiness then opens or closes the way to breeding.
 * While a wheel exists the parents are left alone, since the wheel code still reads their records,
 * and only the rows follow the cage.
 */
#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "creature/BirdController.h"
#include "creature/SpineEggBird.h"
#include "data/BirdData.h"
#include "data/DataManager.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/BreedLabDialog.h"
#include "screens/breeding/BreedLabItem.h"
#include "screens/breeding/Cameo.h"
#include "screens/breeding/ElixirItem.h"
#include "screens/breeding/LabPictures.h"
#include "screens/breeding/SpeedUp.h"
#include "shell/texts/StringsConstants.h"
#include "util/Text.h"

namespace nestvale {
namespace {

constexpr const char* BREED_BTN_NORMAL = "breed_btn.10";
constexpr const char* BREED_BTN_PRESSED = "breed_btn_pressed.10";

bool IsListed(const BirdData& bird) {
    return bird.age != BirdData::egg &&
           (bird.eggType == SpineEggBird::ORDINARY_EGG_TYPE || bird.eggType == SpineEggBird::COLOURED_EGG_TYPE);
}

}  // namespace

Ref<BreedLabItem> BreedLabDialog::Side::FindItem(const BirdData& bird) const {
    const auto found = std::ranges::find(items, bird.userBirdId, [](auto& item) { return item->birdData->userBirdId; });
    return found == items.end() ? nullptr : *found;
}

Ref<BirdController> BreedLabDialog::Side::FindParent() const {
    for (const Ref<BirdController>& bird : DataManager::GetInstanse().birdObjects) {
        if (parent && bird && bird->birdData->userBirdId == parent->userBirdId) return bird;
    }
    return nullptr;
}

void BreedLabDialog::Side::Deselect() {
    // The row is looked up by the bird's id, because the rows may have been rebuilt or removed
    // since the choice. Without a row, the parent and its cameo are still cleared.
    if (const Ref<BreedLabItem> item = parent ? FindItem(*parent) : nullptr) item->Deselect();
    parent = nullptr;
    cameo->ResetToQuestionTexture();
}

void BreedLabDialog::Side::Filter(const std::optional<std::string>& specie) {
    for (const Ref<BreedLabItem>& item : items) {
        item->GetObject().SetActive(!specie || item->birdData->specie == *specie);
    }
    panel->ResetPosition();
}

BreedLabDialog::Side& BreedLabDialog::SideOf(const BirdData& bird) {
    return bird.gender == BirdData::female ? female : male;
}

void BreedLabDialog::UpdateObjects() {
    if (instance) instance->InitItems();
}

void BreedLabDialog::InitItems() {
    for (Side* side : {&female, &male}) {
        side->grid->GetObject().DestroyChildren();
        side->items.clear();
    }
    itemsCounter = 0;
    for (const Ref<BirdController>& bird : DataManager::GetInstanse().birdObjects) {
        if (bird && IsListed(*bird->birdData)) CreateBreedItem(bird);
    }
    // The new rows start unselected, so a choice made on the old ones is dropped as well. With a
    // wheel up the pair has to survive the rebuild.
    if (!wheel) ResetParents();
}

void BreedLabDialog::AddItem(const Ref<BirdController>& bird) {
    // Until its first opening the lab has no rows at all.
    if (!HasStarted()) return;
    CreateBreedItem(bird);
    Side& side = SideOf(*bird->birdData);
    // Only the list opposite the first choice is filtered, so only a bird added there needs the
    // filter again. ParentSelected sets firstChosen together with its parent and ResetParents
    // clears both, so the parent can be read here.
    if (firstChosen && firstChosen != &side) side.Filter(firstChosen->parent->specie);
}

void BreedLabDialog::CreateBreedItem(const Ref<BirdController>& bird) {
    Side& side = SideOf(*bird->birdData);
    const Ref<GameObject> row = ui::Layout::Instantiate("breeding/breed_lab_item.xml", side.grid);
    // The grids sort by name, which groups the rows by species.
    row->name = fmt::format("{:0>5}{:05}", bird->birdData->specie, itemsCounter++);

    const Ref<BreedLabItem> item = row->AddComponent<BreedLabItem>();
    item->Init(bird);
    item->onSelected += Bind(this, &BreedLabDialog::ParentSelected);
    side.items.push_back(item);
}

void BreedLabDialog::RemoveItem(const Ref<BirdController>& bird) {
    Side& side = SideOf(*bird->birdData);
    const Ref<BreedLabItem> item = side.FindItem(*bird->birdData);
    if (!item) return;
    // Row and side share one record, so comparing the pointers tells whether the chosen bird is
    // leaving. Its pair is then dropped, unless a wheel still needs it.
    if (!wheel && side.parent == item->birdData) ResetParents();
    std::erase(side.items, item);
    item->GetObject().Destroy();
}

void BreedLabDialog::ChangeItemAge(const Ref<BirdController>& bird) {
    if (const Ref<BreedLabItem> item = SideOf(*bird->birdData).FindItem(*bird->birdData)) item->ChangeAge();
}

void BreedLabDialog::UpdateTimers() {
    for (const Side* side : {&female, &male}) {
        for (const Ref<BreedLabItem>& item : side->items) {
            if (SpeedUp::IsWaiting(*item->birdData)) {
                item->UpdateTimer();
            } else if (item->isBlocked) {
                // Reached on the first update after a wait has ended. The isBlocked test keeps
                // rows that are already free from being set up again each time.
                item->EnableItem();
            }
        }
    }
}

void BreedLabDialog::ParentSelected(BreedLabItem& item) {
    // The lists can still be reached while they slide away from a paid wheel.
    if (wheel) return item.Deselect();

    Side& side = SideOf(*item.birdData);
    Side& other = &side == &female ? male : female;
    if (!firstChosen) firstChosen = &side;
    if (firstChosen == &side) {
        // A new first choice may be of another species, so the partner is dropped and the list
        // filtered anew. For example, picking a female, then a male, then another female leaves
        // firstChosen on the female side, clears the male and shows only males of the new female's
        // species. Picking another male instead would keep the female and both filters.
        other.Deselect();
        other.Filter(item.birdData->specie);
    }
    // Must run before side.parent is replaced: it finds the previously chosen row through the old
    // parent. The tapped row has already marked itself as selected and is not touched.
    side.Deselect();
    side.parent = item.birdData;
    LabPictures::ShowBird(side.cameo->Present(side.parent->name), *side.parent);
    ShowReadiness();
}

void BreedLabDialog::ResetParents() {
    firstChosen = nullptr;
    for (Side* side : {&female, &male}) {
        side->Deselect();
        side->Filter(std::nullopt);
    }
    ShowReadiness();
}

void BreedLabDialog::ShowReadiness() {
    const bool hasPair = female.parent && male.parent;
    addElixirObject->SetVisible(hasPair);
    breedBtn->SetEnabled(hasPair);
    breedBtn->SetSprite(hasPair ? BREED_BTN_NORMAL : BREED_BTN_PRESSED);

    // GetBreedPrice reads both parents, so it is asked only when there is a pair. A price of 0
    // hides the price container, while the button still works for a pair that costs nothing.
    const int price = hasPair ? GetBreedPrice() : 0;
    breedPriceContainer->SetActive(price > 0);
    breedBriceLabel->SetText(Util::Substitute(StringsConstants::breed_for, price));
}

int BreedLabDialog::GetBreedPrice() const {
    // The server's prices: their sum may not fit an int, and a price below nothing would pay the player.
    const std::int64_t sum = std::int64_t{female.parent->breedPriceCoins} + male.parent->breedPriceCoins;
    // The price is half the sum, rounded down: 101 and 200 give 301 and so 150. A negative sum
    // such as -30 gives 0. Half the sum of two ints fits an int again, so the cast loses nothing.
    return static_cast<int>(std::max<std::int64_t>(sum / 2, 0));
}

void BreedLabDialog::InitElixir(const ElixirItem& item) {
    // The dialog keeps its own copy of the elixir's data, and ResetElixir empties it; elixirData
    // therefore tells whether one has been added.
    elixirData = item.elixirData;
    elixirSpriteObject->SetActive(false);
    elixir->SetVisible(true);
    LabPictures::ShowElixir(elixir, elixirData->id);
}

void BreedLabDialog::ResetElixir() {
    elixirData.reset();
    elixirSpriteObject->SetActive(true);
    elixir->SetVisible(false);
}

}  // namespace nestvale
