#pragma once

#include <optional>
#include <string>

#include "engine/Event.h"
#include "platform/Service.h"

namespace nestvale {

/// A rewarded-video network. The desktop's plays a short animation of our own in the window (VideoPlayer).
class RewardedVideo : public Service<RewardedVideo> {
public:
    static std::shared_ptr<RewardedVideo> MakeDesktop();

    /// A network may raise these on any thread. The first tells the state of its consent dialog.
    Event<const std::string&> onInitialised;
    Event<> onLoaded;
    Event<> onLoadFailed;
    Event<> onDisplayFailed;
    Event<> onDisplayed;
    Event<> onClicked;
    Event<> onClosed;
    Event<> onRewardReceived;

    virtual void Start(const std::string& key) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Load(const std::string& unit) = 0;
    virtual bool IsLoaded(const std::string& unit) const = 0;
    virtual void Show(const std::string& unit, const std::string& placement) = 0;
    /// While a video covers the game, touches and the back key are the video's.
    virtual bool IsShowing() const = 0;
    /// Who supplied the loaded video.
    virtual std::optional<std::string> GetProviderName(const std::string& unit) const = 0;
    virtual void SetExtraParameter(const std::string& unit, const std::string& name, const std::string& value) = 0;
};

}  // namespace nestvale
