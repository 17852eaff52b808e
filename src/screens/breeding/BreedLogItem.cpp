/*
 * Shows one past breeding as a row and reports a tap on it. Init stores the entry and draws the
 * row's own pictures; the dialog later passes its pictures to the same ShowChild and ShowElixir,
 * so both places show the same thing.
 */
#include "screens/breeding/BreedLogItem.h"

#include "creature/OptimalSpineManager.h"
#include "data/BreedLogData.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/LabPictures.h"

namespace nestvale {

void BreedLogItem::OnAdded() {
    toggle = GetObject().GetComponent<ui::Button>();
    ui::Find(*this, "Child", child);
    ui::Find(*this, "Elixir", elixir);
    toggle->onClick += Bind(this, &BreedLogItem::Select);
}

void BreedLogItem::Init(std::shared_ptr<const BreedLogData> data, bool isStillEgg) {
    logData = std::move(data);
    isEgg = isStillEgg;
    ShowElixir(elixir);
    ShowChild(child);
}

void BreedLogItem::ShowChild(const Ref<ui::Picture>& texture) const {
    // Emptied first, because the dialog reuses its picture for one entry after another and the old
    // child shouldn't remain while the new one loads.
    LabPictures::Clear(texture);
    if (isEgg) return LoadEgg(texture);
    OptimalSpineManager::GetInstance().LoadOptimal(logData->birdsSpecie, logData->childProp, texture);
}

void BreedLogItem::LoadEgg(const Ref<ui::Picture>& texture) const {
    const BirdProperties& look = logData->childProp;
    OptimalSpineManager::GetInstance().LoadRouletteEgg(look.eggType, texture, look.colors);
}

void BreedLogItem::ShowElixir(const Ref<ui::Picture>& texture) const {
    // An id of 0 means that no elixir was used, so the picture is emptied.
    if (logData->elixirId == 0) return LabPictures::Clear(texture);
    LabPictures::ShowElixir(texture, logData->elixirId);
}

void BreedLogItem::Select() {
    // A selected row ignores taps until the dialog calls Deselect, so the previews aren't loaded
    // again for the same entry.
    if (isSelected) return;
    isSelected = true;
    toggle->SetSprite("card_selected");
    onSelected(*this);
}

void BreedLogItem::Deselect() {
    isSelected = false;
    toggle->SetSprite("card");
}

}  // namespace nestvale
