#pragma once

#include "engine/Component.h"
#include "engine/Texture.h"
#include "shell/input/TouchReceiver.h"

namespace nestvale {

class SpriteRenderer;

/// A spot of dirt, which fades away under the cleaning tool. Every other touch passes through it.
class DirtItem final : public Component, public TouchReceiver {
public:
    Ref<SpriteRenderer> sRenderer;

    void InitDirt(const TexturePtr& texture);
    /// Starts the fade, once.
    void RemoveFromScreen();
    void onActionCompleted();

    void OnTouchOver(InputData& input) override;
    void OnTouchDown(InputData& input) override { input.ForwardToDescedants = true; }
    void OnTouchDrag(InputData& input) override { input.ForwardToDescedants = true; }
    void OnTouchUp(InputData& input) override { input.ForwardToDescedants = true; }
    void OnLongTouch(InputData& input) override { input.ForwardToDescedants = true; }

private:
    bool isFading = false;
};

}  // namespace nestvale
