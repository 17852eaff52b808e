#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace nestvale {

namespace skeleton {
class SkeletonPlayer;
}

/// The flames of a fire bird or the snow of a winter bird, in the cage or in a preview: a built-in skeleton below the
/// bird's child "Fire". In the cage, a fire bird vanishes in one blaze and returns in the next.
class BirdEffect final : public Component {
public:
    /// Adds the effect of that egg type, if it has one, stretched over an area given in the bird's own units.
    static void InitFireEffect(GameObject& bird, int eggType, Rect area, bool showInUI);
    /// Both leave a bird without an effect alone.
    static void showFire(const GameObject& bird);
    static void hideFire(const GameObject& bird);

    BirdEffect(Ref<skeleton::SkeletonPlayer> effect, Ref<skeleton::SkeletonPlayer> bird);

private:
    void Burn(bool showInUI);
    void Snow();
    void QueueAnimation(float delay, bool loop);
    Routine PlayAnim();

    Ref<skeleton::SkeletonPlayer> effect;
    Ref<skeleton::SkeletonPlayer> bird;
};

}  // namespace nestvale
