#pragma once

#include <string>

#include "item/ItemController.h"

namespace nestvale {

/// An item that yields feathers. It produces while the cage counts its record's `claimTime` down, then stands open
/// until a tap takes the reward. Once expired it stands still.
class ProducerItem final : public ItemController {
public:
    static constexpr const char* TAG_KEYFRAME_ATTRIBUTE_START = "start";
    static constexpr const char* TAG_KEYFRAME_ATTRIBUTE_END = "end";
    static constexpr const char* TAG_KEYFRAME_ATTRIBUTE_LOOP = "loop";

    /// The reward is on show.
    bool IsOpen = false;

    void initItemSettings() override;
    void Interact() override;

private:
    void Update() override;
    void addBasicKeyframe(KeyFramePtr& start, KeyFramePtr& end, KeyFramePtr& loop, const std::string& name);
    bool IsExpired() const;
    bool IsDueToOpen() const;
    void Open();
    void Claim();

    KeyFramePtr produceKeyFrameStart, produceKeyFrameLoop, produceKeyFrameEnd;
    KeyFramePtr openKeyFrameStart, openKeyFrameLoop, openKeyFrameEnd;
    KeyFramePtr closeKeyFrameStart, closeKeyFrameEnd;
};

}  // namespace nestvale
