#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

class BirdData;

/// The look of a `<speed-up>` widget: green while the speed-up is free, else blue with its price.
///
///     speedUpBtn = ui::Find(*this, "Speed Up")->AddComponent<SpeedUpButton>();
class SpeedUpButton final : public Component {
public:
    Event<> onClick;

    /// Shows the price of ending the bird's wait, and returns it.
    int ShowPrice(const BirdData& bird);
    void SetVisible(bool visible);

private:
    void OnAdded() override;

    Ref<ui::Button> button;
    Ref<GameObject> speedUpFreeLabel, speedUpLabel;
    Ref<ui::Label> speedUpPriceLabel;
};

}  // namespace nestvale
