#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Texture.h"

namespace nestvale {

class GameScene;
class SpriteRenderer;
class Timer;

/// One pair of eyes in the doorway of a bird house. It blinks by hiding and showing its object.
class BirdHouseItemEyes final : public Component {
public:
    Ref<SpriteRenderer> sRenderer;
    std::shared_ptr<Timer> timer;
    /// A bird is inside for this pair.
    bool inHouse = false;
    /// In world units.
    float width = 0;
    float height = 0;

    void InitEyes(const TexturePtr& texture, const Ref<GameScene>& gameScene);
    /// Shows the pair and keeps it blinking, or hides it.
    void SetInHouse(bool isInside);
    void TimerCompleteHandler();

private:
    void OnDestroy() override;
};

}  // namespace nestvale
