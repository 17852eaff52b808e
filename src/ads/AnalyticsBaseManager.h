#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace nestvale {

class Advert;
class ItemData;
class ShopItemData;

/// One name and value of an analytics event.
struct AnalyticsParameterData {
    /// A sink that cannot take all parameters keeps the lowest numbers.
    enum Priority { FIRST_PRIORITY = 1, SECOND_PRIORITY, THIRD_PRIORITY };

    AnalyticsParameterData(std::string name, std::string value, Priority priority = THIRD_PRIORITY);
    AnalyticsParameterData(std::string name, int value, Priority priority = THIRD_PRIORITY);
    AnalyticsParameterData(std::string name, float value, Priority priority = THIRD_PRIORITY);

    std::string parameterName;
    std::string parameterValue;
    Priority priority;
};

/// Base of the analytics sinks. Each operation builds its event's parameters, hands the event to the sink's service and
/// returns the parameters. A failure is only logged: analytics never interrupts the game.
class AnalyticsBaseManager : public Component {
public:
    using ParameterList = std::vector<AnalyticsParameterData>;

    static constexpr const char* EVENT_LEVEL_UP = "level_up";
    static constexpr const char* EVENT_ITEM_BUY = "item_buy";
    static constexpr const char* EVENT_ITEM_SELL = "item_sell";
    static constexpr const char* EVENT_THEME_BUY = "theme_buy";
    static constexpr const char* EVENT_VIDEO_AD_COMPLETE = "video_ad_complete";
    static constexpr const char* EVENT_VIDEO_AD_CLICK = "video_ad_click";
    static constexpr const char* FAILURE_PREFIX = "=====Analytycs catched expetion ";

    virtual void SetUserProperties() {}

    ParameterList LogUserLevelUp();
    ParameterList LogThemeBuyEvent(const ShopItemData& shopItemData);
    ParameterList LogItemBuyEvent(const ItemData& itemData);
    ParameterList LogItemSellEvent(const ItemData& itemData);
    ParameterList LogEventWithOneParameters(const std::string& eventName, int value);
    ParameterList LogBaseParrams(const std::string& eventName);
    ParameterList LogVideoAdComplete(const Advert& ad);
    ParameterList LogVideoAdClick(const Advert& ad);

protected:
    /// A sink may leave the minor events out.
    enum class Weight { Major, Minor };

    /// In the aviary, six parameters on the player's state go before the event's own.
    virtual ParameterList InitBaseParamsAndMerge(const std::string& eventName, float paramValue,
                                                 ParameterList secondParams);
    virtual void Send(const std::string& eventName, const ParameterList& parameters, Weight weight) = 0;

private:
    ParameterList LogEvent(const std::string& eventName, int paramValue, ParameterList own, Weight weight);
};

}  // namespace nestvale
