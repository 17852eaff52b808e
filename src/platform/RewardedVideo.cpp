/*
 * Plays the desktop's own video in place of an ad network's and raises the events that a network
 * would. Load makes a video available, Show uses it up and creates a VideoPlayer, and the player's
 * events are passed on to the listeners. Unit, placement and user are ignored.
 */
#include "platform/RewardedVideo.h"

#include "engine/Guard.h"
#include "platform/VideoPlayer.h"

namespace nestvale {
namespace {

/// It has one video, which is always at hand, and nobody to tell about the player.
class DesktopVideo final : public RewardedVideo, public Tracked {
public:
    void Start(const std::string&) override {
        isLoaded = false;
        onInitialised("does not apply");
    }

    void SetUserId(const std::string&) override {}
    void SetExtraParameter(const std::string&, const std::string&, const std::string&) override {}

    void Load(const std::string&) override {
        isLoaded = true;
        onLoaded();
    }

    // Nothing here clears `player`, so this and IsShowing rely on the Ref testing false once the
    // player's object is destroyed.
    bool IsLoaded(const std::string&) const override { return isLoaded && !player; }
    bool IsShowing() const override { return bool(player); }

    std::optional<std::string> GetProviderName(const std::string&) const override { return "desktop"; }

    void Show(const std::string&, const std::string&) override {
        // Used up even if showing fails, so a further Load is needed in either case.
        isLoaded = false;
        if (!Guard("Showing a video", [this] { player = VideoPlayer::Create(); })) {
            onDisplayFailed();
            return;
        }
        player->onClicked += Bind(this, [this] { onClicked(); });
        player->onClosed += Bind(this, [this](bool wasWatched) {
            // The reward is raised before the closing, so that a listener to onClosed already
            // knows of it. A video closed early brings onClosed alone.
            if (wasWatched) onRewardReceived();
            onClosed();
        });
        onDisplayed();
    }

private:
    bool isLoaded = false;
    Ref<VideoPlayer> player;
};

}  // namespace

std::shared_ptr<RewardedVideo> RewardedVideo::MakeDesktop() {
    return std::make_shared<DesktopVideo>();
}

}  // namespace nestvale
