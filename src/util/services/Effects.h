#pragma once

#include <string>

namespace nestvale {

struct Color;

/// The short fly-up effects. Main thread only.
class Effects {
public:
    virtual ~Effects() = default;

    /// A label that rises from the origin to `seconds` x 0.3 units in that time, easing out along a sine, then goes.
    virtual void ShowToast(const std::string& text, const Color& color, float seconds) = 0;
    /// A feather and the text at the UI camera's origin; they rise 0.5 units in Constants::TOAST_TIME_LONG likewise.
    virtual void ShowFeatherReward(const std::string& text) = 0;
};

}  // namespace nestvale
