#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Event.h"

namespace nestvale {

class AnimationController;
struct KeyFrame;

using KeyFramePtr = std::shared_ptr<KeyFrame>;
using AnimationListener = Callback<AnimationController&, const KeyFrame&>;

/// Where a move goes on after its last frame, and how long it holds there first.
struct FrameSettings {
    KeyFramePtr loopKeyFrame;
    float delayValue = 0;
};

/// A frame of a sheet at which listeners may take over the playing: by a jump, a stop or a pause.
struct KeyFrame {
    explicit KeyFrame(int pIndex = 0, std::string pFrameName = {}, AnimationListener pOnStartAnimation = {},
                      AnimationListener pOnCompleteAnimation = {})
        : mIndex(pIndex), mFrameName(std::move(pFrameName)) {
        startAnimation += std::move(pOnStartAnimation);
        completeAnimation += std::move(pOnCompleteAnimation);
    }

    int mIndex;
    std::string mFrameName;
    /// Raised by the player when the frame has been shown for its time.
    Event<AnimationController&, const KeyFrame&> startAnimation;
    /// The key frame's owner raises this one.
    Event<AnimationController&, const KeyFrame&> completeAnimation;
    std::optional<FrameSettings> frameSettings;

    void onStartAnimation(AnimationController& actor) const { startAnimation(actor, *this); }
    void onCompleteAnimation(AnimationController& actor) const { completeAnimation(actor, *this); }
};

}  // namespace nestvale
