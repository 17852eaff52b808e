#pragma once

#include "engine/Component.h"
#include "engine/ui/Toggle.h"

namespace nestvale {

/// One paging dot under the shop's row of cards.
class DotItem final : public Component {
public:
    Ref<ui::Toggle> dotToggleBtn;

private:
    void OnAdded() override { dotToggleBtn = GetObject().GetComponent<ui::Toggle>(); }
};

}  // namespace nestvale
