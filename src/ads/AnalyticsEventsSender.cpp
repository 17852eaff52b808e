/*
 * Builds one lasting object with two analytics sinks below it, and passes each call on to them
 * through Forward. Forward looks the sinks up anew on each call, so the sender keeps no list of
 * them. The parameter lists that the sinks return are dropped here. A standard exception that gets
 * this far is logged instead of reaching the game code that reported the event.
 */
#include "ads/AnalyticsEventsSender.h"

#include "ads/AnalyticsFireBaseManager.h"
#include "ads/AnalyticsHostManager.h"
#include "engine/GameObject.h"
#include "platform/Facebook.h"

namespace nestvale {
namespace {

using Sink = AnalyticsBaseManager;

// Catches what derives from std::exception; the caller picks the level at which that is logged.
void RunQuietly(const std::function<void()>& step, Log::Level failureLevel = Log::Level::Info) {
    try {
        step();
    } catch (const std::exception& failure) {
        Log::Write(failureLevel, std::string(Sink::FAILURE_PREFIX) + failure.what());
    }
}

}  // namespace

void AnalyticsEventsSender::CreateAnalyticsEventsSender() {
    if (instance) instance->GetObject().Destroy();

    // Both sinks hang below the object that is kept across scenes, and the sender sits on that
    // same object, which is where Forward starts its search.
    const Ref<GameObject> object = GameObject::Create("AnalyticsEventsSender");
    object->KeepAcrossScenes();
    GameObject::Create("App Analytics", object)->AddComponent<AnalyticsFireBaseManager>();
    GameObject::Create("Host Analytics", object)->AddComponent<AnalyticsHostManager>();
    instance = object->AddComponent<AnalyticsEventsSender>();
}

void AnalyticsEventsSender::Forward(const std::function<void(Sink&)>& call, Log::Level failureLevel) {
    // The sinks run in turn before Forward returns, so the lambdas of the callers can hold their
    // arguments by reference.
    const auto callEach = [&] {
        for (const Ref<Sink>& sink : GetObject().GetComponentsInChildren<Sink>()) call(*sink);
    };
    RunQuietly(callEach, failureLevel);
}

void AnalyticsEventsSender::SetUserProperties() {
    Forward(&Sink::SetUserProperties, Log::Level::Error);
}

void AnalyticsEventsSender::LogUserLevelUp() {
    Forward(&Sink::LogUserLevelUp);
}

void AnalyticsEventsSender::LogThemeBuyEvent(const ShopItemData& shopItemData) {
    Forward([&](Sink& sink) { sink.LogThemeBuyEvent(shopItemData); });
}

void AnalyticsEventsSender::LogItemBuyEvent(const ItemData& itemData) {
    Forward([&](Sink& sink) { sink.LogItemBuyEvent(itemData); });
}

void AnalyticsEventsSender::LogEventWithOneParameters(const std::string& eventName, int value) {
    Forward([&](Sink& sink) { sink.LogEventWithOneParameters(eventName, value); });
}

void AnalyticsEventsSender::LogBaseParrams(const std::string& eventName) {
    Forward([&](Sink& sink) { sink.LogBaseParrams(eventName); });
}

void AnalyticsEventsSender::LogVideoAdComplete(const Advert& ad) {
    Forward([&](Sink& sink) { sink.LogVideoAdComplete(ad); });
    // A step of its own, so an exception from the sinks does not keep the event from Facebook.
    RunQuietly([] { Facebook::Current().LogAppEvent(Sink::EVENT_VIDEO_AD_COMPLETE); });
}

void AnalyticsEventsSender::LogVideoAdClick(const Advert& ad) {
    Forward([&](Sink& sink) { sink.LogVideoAdClick(ad); });
}

}  // namespace nestvale
