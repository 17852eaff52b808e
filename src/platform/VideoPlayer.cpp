/*
 * Runs the video from a layout file and a clock. OnAdded looks up the parts by name, Update
 * advances the time and redraws, and Close ends the video for the button, the back key and the end
 * alike.
 */
#include "platform/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/ui/Widgets.h"

namespace nestvale {
namespace {

constexpr float HOP_HEIGHT = 120;
constexpr float SEAT_HEIGHT = 46;
/// The share of each hop's time in which the frog sits and crouches.
constexpr float SITTING_SHARE = 0.45f;
// The most by which the frog's scale departs from 1, so each side stays between 0.86 and 1.14.
constexpr float SQUASH = 0.14f;

}  // namespace

Ref<VideoPlayer> VideoPlayer::Create() {
    const Ref<GameObject> object = ui::Layout::Instantiate("ads/video.xml");
    // A change of scene must not take the video away before it has reported its closing.
    object->KeepAcrossScenes();
    return object->AddComponent<VideoPlayer>();
}

void VideoPlayer::OnAdded() {
    ui::Find(*this, "Frog", frog);
    ui::Find(*this, "Pads", pads);
    ui::Find(*this, "Progress", progressBar);
    ui::Find(*this, "Seconds Left", secondsLeft);
    ui::Find<ui::Button>(*this, "Video Picture")->onClick += Bind(this, [this] { onClicked(); });
    ui::Find<ui::Button>(*this, "Close Video")->onClick += Bind(this, &VideoPlayer::Close);
    MoveFrog(0);
}

void VideoPlayer::Update() {
    played += Clock::DeltaTime();
    if (played >= SECONDS || Input::WasBackPressed()) {
        Close();
        // Drawing must stop here: at a progress of 1, MoveFrog would ask for a pad beyond the
        // last.
        return;
    }
    MoveFrog(played / SECONDS);
    progressBar->SetValue(played / SECONDS);
    // Rounded up, so the label runs from 6 to 1 and does not show 0 while the video plays.
    secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(SECONDS - played))));
}

void VideoPlayer::MoveFrog(float progress) {
    const float hops = progress * static_cast<float>(pads->GetChildCount() - 1);
    const auto pad = static_cast<std::size_t>(hops);
    const float phase = hops - static_cast<float>(pad);
    const float flight = std::max(0.f, (phase - SITTING_SHARE) / (1 - SITTING_SHARE));

    const Vec2 ground =
        Mix<Vec2>(pads->GetChild(pad)->GetLocalPosition(), pads->GetChild(pad + 1)->GetLocalPosition(), flight);
    frog->SetLocalPosition(ground + Vec2(0, SEAT_HEIGHT + HOP_HEIGHT * std::sin(flight * PI)));
    // Negative while sitting, which makes the frog low and wide, and positive in the air. Both
    // curves are zero where they meet, so the shape does not jump.
    const float stretch = SQUASH * (flight > 0 ? std::sin(flight * PI) : -std::sin(phase / SITTING_SHARE * PI));
    frog->SetLocalScale({1 - stretch, 1 + stretch});
}

void VideoPlayer::Close() {
    GetObject().Destroy();
    // Pressing back at 5.9 seconds reports false; in the frame that reaches 6 it reports true,
    // since Update adds the time first.
    onClosed(played >= SECONDS);
}

}  // namespace nestvale
