/*
 * Shows one elixir and turns a tap into a selection. Select marks the item and raises onSelected;
 * unmarking the earlier item is up to the listener, through Deselect.
 */
#include "screens/breeding/ElixirItem.h"

#include "engine/ui/Widgets.h"
#include "screens/breeding/LabPictures.h"

namespace nestvale {
namespace {

constexpr Color CHOSEN_TINT{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void ElixirItem::OnAdded() {
    backgroung = GetObject().GetComponent<ui::Button>();
    ui::Find(*this, "Picture", elixirTexture);
    ui::Find(*this, "Cost", costLbl);
    ui::Find(*this, "Tick", tick);
    backgroung->onClick += Bind(this, &ElixirItem::Select);
}

void ElixirItem::Init(const ElixirData& data) {
    elixirData = data;
    GetObject().name = data.name;
    costLbl->SetText(std::to_string(data.price));
    LabPictures::ShowElixir(elixirTexture, data.id);
}

void ElixirItem::Select() {
    if (isSelected) return;
    // Marked before the event, so the listener already finds the item in its new state.
    SetSelected(true);
    onSelected(*this);
}

// Changes of isSelected go through here, which keeps the flag, the tint and the tick in step.
void ElixirItem::SetSelected(bool selected) {
    isSelected = selected;
    backgroung->color = selected ? CHOSEN_TINT : Color::WHITE;
    tick->SetActive(selected);
}

}  // namespace nestvale
