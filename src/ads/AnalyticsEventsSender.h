#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Log.h"

namespace nestvale {

class Advert;
class AnalyticsBaseManager;
class ItemData;
class ShopItemData;

/// The game's one door to analytics: it passes each call on to every sink below its object. It outlives scene loads.
class AnalyticsEventsSender final : public Component {
public:
    static inline Ref<AnalyticsEventsSender> instance;

    /// Replaces the sender of the start before, with both of its sinks.
    static void CreateAnalyticsEventsSender();

    void SetUserProperties();
    void LogUserLevelUp();
    void LogThemeBuyEvent(const ShopItemData& shopItemData);
    void LogItemBuyEvent(const ItemData& itemData);
    void LogEventWithOneParameters(const std::string& eventName, int value);
    void LogBaseParrams(const std::string& eventName);
    void LogVideoAdComplete(const Advert& ad);
    void LogVideoAdClick(const Advert& ad);

private:
    void Forward(const std::function<void(AnalyticsBaseManager&)>& call, Log::Level failureLevel = Log::Level::Info);
};

}  // namespace nestvale
