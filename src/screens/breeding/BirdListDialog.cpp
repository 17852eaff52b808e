/*
 * Keeps the bird list's rows in step with the player's birds. The first Show builds a row for each
 * entry of birdObjects; from then on rows are added, dropped or refreshed through the public
 * methods, which find a row by the bird's id. Adding or removing a row leaves the labels above the
 * list alone, so SetGenderCount and SetNoBirdsLabel have to be called afterwards. The two read
 * different sources: the counts come from the rows, the empty notice from birdObjects.
 */
#include "screens/breeding/BirdListDialog.h"

#include <fmt/format.h>

#include "creature/BirdController.h"
#include "data/DataManager.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/BirdListItem.h"

namespace nestvale {

void BirdListDialog::OnAdded() {
    ui::Find(*this, "No Birds", noBirdsLabel);
    ui::Find(*this, "Males/Count", maleCountLabel);
    ui::Find(*this, "Females/Count", femaleCountLabel);
    ui::Find(*this, "List", scrollViewObject);
    ui::Find(*this, "Rows", uiGrid);
    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &BirdListDialog::Hide);
}

void BirdListDialog::Show() {
    Dialog::Show();
    InitBirdListDialog();
    UpdateBirdListTimer();
    SetNoBirdsLabel();
    SetGenderCount();
    scrollViewObject->ResetPosition();
}

void BirdListDialog::InitBirdListDialog() {
    // The flag is up before CreateBirdsList runs, since CreateBirdListItem turns birds away while
    // it is down.
    if (!std::exchange(wasInited, true)) CreateBirdsList();
}

void BirdListDialog::CreateBirdsList() {
    for (const Ref<BirdController>& bird : DataManager::GetInstanse().birdObjects) CreateBirdListItem(bird);
}

// Specie 12 as the fourth row made gives the name "0001200003". The zero padding makes text order
// agree with number order, so specie 2 stands before 10, and within a specie the older row comes
// first.
void BirdListDialog::CreateBirdListItem(const Ref<BirdController>& bird) {
    // Nothing is lost here: the first opening reads birdObjects itself, and a row made now would
    // then appear twice.
    if (!wasInited) return;
    // The grid sorts by name.
    const std::string name = fmt::format("{:05}{:05}", Util::ParseInt(bird->birdData->specie), itemsCounter++);
    const Ref<BirdListItem> row = BirdListItem::Create(uiGrid->GetObject());
    row->GetObject().name = name;
    row->InitBirdListItem(bird);
    birdListItemList.push_back(row);
    uiGrid->Reposition();
}

void BirdListDialog::RemoveBirdListItem(const Ref<BirdController>& bird) {
    const Ref<BirdListItem> row = FindRow(bird);
    if (!row) return;
    std::erase(birdListItemList, row);
    row->GetObject().Destroy();
    uiGrid->Reposition();
}

void BirdListDialog::ChangeItemAge(const Ref<BirdController>& bird) {
    if (const Ref<BirdListItem> row = FindRow(bird)) row->ChangeAge();
}

void BirdListDialog::BirdRename(const Ref<BirdController>& bird) {
    if (const Ref<BirdListItem> row = FindRow(bird)) row->UpdateBirdNameInView();
}

Ref<BirdListItem> BirdListDialog::FindRow(const Ref<BirdController>& bird) const {
    for (const Ref<BirdListItem>& row : birdListItemList) {
        if (row->birdData->userBirdId == bird->birdData->userBirdId) return row;
    }
    return nullptr;
}

void BirdListDialog::UpdateObjects() {
    // The list is emptied before the rows are destroyed. With no old names left, the counter can
    // start at 0 again.
    for (const Ref<BirdListItem>& row : std::exchange(birdListItemList, {})) row->GetObject().Destroy();
    itemsCounter = 0;
    CreateBirdsList();
}

void BirdListDialog::UpdateBirdListTimer() {
    for (const Ref<BirdListItem>& row : birdListItemList) row->UpdateTimer();
}

void BirdListDialog::SetGenderCount() {
    // Eggs count by their sex too, and a row that is not female counts as male: 7 rows with 3
    // females show 4 males.
    const auto femaleCount = std::ranges::count(birdListItemList, BirdData::female,
                                                [](const Ref<BirdListItem>& row) { return row->birdData->gender; });
    femaleCountLabel->SetText(std::to_string(femaleCount));
    maleCountLabel->SetText(std::to_string(std::ssize(birdListItemList) - femaleCount));
}

void BirdListDialog::SetNoBirdsLabel() {
    noBirdsLabel->SetVisible(DataManager::GetInstanse().birdObjects.empty());
}

}  // namespace nestvale
