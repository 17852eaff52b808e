#pragma once

#include <optional>
#include <string>

#include "ads/AdData.h"
#include "engine/Event.h"

namespace nestvale {

/// One network of rewarded videos. Main thread only.
class Advert : public Tracked {
public:
    Advert(VideoAdData adData, int curCount) : adData(std::move(adData)), curCount(curCount) {}
    virtual ~Advert() = default;

    virtual void Init() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() { FireStartedEvent(); }
    /// Who supplied the loaded video.
    virtual std::optional<std::string> GetProviderClassName() const = 0;

    Event<> onAdStartedEvent;
    Event<Advert&> onAdCompleteEvent;
    Event<Advert&> onCachedAdEvent;
    Event<Advert&> onFailAdEvent;
    Event<Advert&> onAdClickEvent;

    VideoAdData adData;
    /// Its rewarded views in the current period.
    int curCount;
    bool isCached = false;

protected:
    /// From the start of a video to its end, leaving the game neither syncs the cage nor restarts it.
    void FireStartedEvent();
    void FireCompleteEvent();
    void FireFailEvent();
    void FireCachedEvent(bool cached);
    void FireClickEvent() { onAdClickEvent(*this); }

    bool initStarted = false;
};

}  // namespace nestvale
