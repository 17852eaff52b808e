#pragma once

#include "engine/Component.h"
#include "shell/input/TouchReceiver.h"

namespace nestvale {

/// An unseen pane over the whole cage. It passes every touch on, and makes the sound of the cleaning tool.
class ScreenController final : public Component, public TouchReceiver {
public:
    void OnTouchDown(InputData& input) override;
    void OnTouchOver(InputData& input) override;
    void OnTouchDrag(InputData& input) override { input.ForwardToDescedants = true; }
    void OnTouchUp(InputData& input) override { input.ForwardToDescedants = true; }
    void OnLongTouch(InputData& input) override { input.ForwardToDescedants = true; }

private:
    void OnAdded() override;
};

}  // namespace nestvale
