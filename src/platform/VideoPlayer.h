#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

/// The desktop's rewarded video: over the whole window, a frog hops across a pond. It closes by itself at the end, or
/// earlier by its button or the back key.
class VideoPlayer final : public Component {
public:
    static constexpr float SECONDS = 6;

    static Ref<VideoPlayer> Create();

    Event<> onClicked;
    /// Told whether the video was watched to its end.
    Event<bool> onClosed;

private:
    void OnAdded() override;
    void Update() override;
    void MoveFrog(float progress);
    void Close();

    Ref<GameObject> frog;
    Ref<GameObject> pads;
    Ref<ui::ProgressBar> progressBar;
    Ref<ui::Label> secondsLeft;
    float played = 0;
};

}  // namespace nestvale
