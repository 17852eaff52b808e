#pragma once

#include "engine/Component.h"
#include "engine/ui/Fwd.h"
#include "screens/breeding/RoulettEggController.h"

namespace nestvale {

class ParticleSystem;

/// The golden cup beside the wheel that holds the egg of the latest spin.
class EggStick final : public Component {
public:
    /// The egg pops out of the cup in a shower of sparkles.
    void Show(int eggType, const EggColors& colors);
    void Hide();

    /// The kind on show; 0 for none.
    int GetEggType() const { return oldEggType; }

private:
    void OnAdded() override;
    void Update() override;

    Ref<ui::Picture> resultSpineEgg;
    Ref<GameObject> rays;
    Ref<ParticleSystem> sparkles;
    int oldEggType = 0;
};

}  // namespace nestvale
