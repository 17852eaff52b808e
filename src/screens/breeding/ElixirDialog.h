#pragma once

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class ElixirItem;

/// Lets the player pick an elixir for the breeding in the lab.
class ElixirDialog final : public Dialog {
public:
    void Show() override;

private:
    void OnAdded() override;
    void ElixirSelected(ElixirItem& item);
    /// Hands the choice to the lab.
    void Select();

    Ref<ui::ScrollView> list;
    Ref<ui::Grid> elixirGrid;
    Ref<ui::Label> description;
    Ref<ElixirItem> selectedItem;
};

}  // namespace nestvale
