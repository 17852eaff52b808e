/*
 * Builds the grid of elixirs anew from the configuration on each opening and remembers the chosen
 * item. Items report through onSelected, ElixirSelected moves the choice and the description, and
 * Select passes the item to the lab and closes.
 */
#include "screens/breeding/ElixirDialog.h"

#include "data/DataManager.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/BreedLabDialog.h"
#include "screens/breeding/ElixirItem.h"
#include "shell/GameScene.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {

void ElixirDialog::OnAdded() {
    ui::Find(*this, "Elixir List", list);
    ui::Find(*this, "Grid", elixirGrid);
    ui::Find(*this, "Description", description);
    ui::Find<ui::Button>(*this, "Confirm")->onClick += Bind(this, &ElixirDialog::Select);
    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &ElixirDialog::Hide);
}

void ElixirDialog::Show() {
    Dialog::Show();
    elixirGrid->GetObject().DestroyChildren();
    for (const ElixirData& data : DataManager::Config().elixirsList) {
        const auto item = ui::Layout::Instantiate("breeding/elixir_item.xml", elixirGrid)->AddComponent<ElixirItem>();
        // Has to run before the item can be tapped: ElixirSelected reads the record with value(),
        // which throws while it is empty.
        item->Init(data);
        item->onSelected += Bind(this, &ElixirDialog::ElixirSelected);
    }
    list->ResetPosition();
    description->SetText(StringsConstants::elixir_description);
}

void ElixirDialog::ElixirSelected(ElixirItem& item) {
    // The new item has marked itself by now, so only the earlier one is unmarked. A tap on the
    // chosen item raises no event, so it cannot unmark itself here.
    if (selectedItem) selectedItem->Deselect();
    selectedItem = item;
    description->SetText(item.elixirData.value().description);
}

void ElixirDialog::Select() {
    // Without a choice, Confirm does nothing and the dialog stays open.
    if (!selectedItem) return;
    gameScene()->breedLabScript->InitElixir(*selectedItem);
    Hide();
}

}  // namespace nestvale
