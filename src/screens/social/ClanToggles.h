#pragma once

#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

/// The look of one tab of the club dialog.
class ClanToggles final : public Component {
public:
    void Select() { ShowSelected(true); }
    void Deselect() { ShowSelected(false); }

private:
    void OnAdded() override;
    void ShowSelected(bool isSelected);

    Ref<ui::Sprite> normalSprite, pressedSprite;
    Ref<ui::Label> label;
};

}  // namespace nestvale
