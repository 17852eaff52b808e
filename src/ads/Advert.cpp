/*
 * Raises an advert's events, setting AppPaused::ignoreHomeMode before the listeners run: the start
 * turns it on, and completion or failure must follow to turn it off.
 */
#include "ads/Advert.h"

#include "shell/AppPaused.h"

namespace nestvale {

void Advert::FireStartedEvent() {
    AppPaused::ignoreHomeMode = true;
    onAdStartedEvent();
}

void Advert::FireCompleteEvent() {
    AppPaused::ignoreHomeMode = false;
    onAdCompleteEvent(*this);
}

void Advert::FireFailEvent() {
    AppPaused::ignoreHomeMode = false;
    onFailAdEvent(*this);
}

void Advert::FireCachedEvent(bool cached) {
    isCached = cached;
    onCachedAdEvent(*this);
}

}  // namespace nestvale
