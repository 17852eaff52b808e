/*
 * Declares a list item that knows its own record and mark, but not its neighbours.
 */
#pragma once

#include <optional>

#include "data/ConfigRecords.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

/// One elixir of the picker, with its price.
class ElixirItem final : public Component {
public:
    // Raised when a tap marks the item, but not by Deselect.
    Event<ElixirItem&> onSelected;
    // Empty until Init has run, so it must not be read before.
    std::optional<ElixirData> elixirData;

    void Init(const ElixirData& data);
    void Deselect() { SetSelected(false); }

private:
    void OnAdded() override;
    void Select();
    void SetSelected(bool selected);

    Ref<ui::Button> backgroung;
    Ref<ui::Picture> elixirTexture;
    Ref<ui::Label> costLbl;
    Ref<GameObject> tick;
    bool isSelected = false;
};

}  // namespace nestvale
