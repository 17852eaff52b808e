#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

/// The colours that the eggs of a wheel are painted in.
using EggColors = std::optional<std::vector<std::string>>;

/// The egg that lies on a band of a breeding wheel. It keeps to the band's middle, and a tap on it tells what hatches
/// from it.
class RoulettEggController final : public Component {
public:
    void Load(int eggType, const EggColors& colors);
    // Both hide it when the band has no segments.
    void Place(Vec2 position, int segmentCount);
    void MoveTo(Vec2 position, int segmentCount, Action onArrival = {});

private:
    void OnAdded() override;
    void adjustEggsScale(int segmentCount);

    Ref<ui::Picture> picture;
    Ref<ui::Label> about;
};

}  // namespace nestvale
