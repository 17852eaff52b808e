/*
 * Builds the parameter list of an analytics event and passes it to Send. The other Log methods
 * supply an event's own entries and a weight and end in LogEvent, which has InitBaseParamsAndMerge
 * put the player's state in front. Standard exceptions are logged and go no further, so a failed
 * report does not interrupt the caller.
 */
#include "ads/AnalyticsBaseManager.h"

#include "ads/Advert.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/ItemData.h"
#include "data/ShopItemData.h"
#include "engine/Log.h"
#include "shell/GameScene.h"

namespace nestvale {
namespace {

using enum AnalyticsParameterData::Priority;
using ParameterList = AnalyticsBaseManager::ParameterList;

/// An event that is not listed is its own category.
std::string CategoryOf(const std::string& eventName) {
    // Buying or selling an item and buying a theme share one category; a video click is not listed
    // and so is filed under its own event name.
    static const std::map<std::string, std::string> categorys = {
        {AnalyticsBaseManager::EVENT_LEVEL_UP, "level_up"},
        {AnalyticsBaseManager::EVENT_ITEM_BUY, "item_balance"},
        {AnalyticsBaseManager::EVENT_ITEM_SELL, "item_balance"},
        {AnalyticsBaseManager::EVENT_THEME_BUY, "item_balance"},
    };
    return categorys.contains(eventName) ? categorys.at(eventName) : eventName;
}

ParameterList PlayerState(const UserData& userData, const std::string& eventName) {
    const auto cage = DataManager::GetInstanse().GetUserCurCage();
    // Caught in InitBaseParamsAndMerge, so it costs the event its parameters but does not reach
    // the game.
    if (!cage) throw std::runtime_error("The player has no current cage");
    return {{"user_id", userData.id, FIRST_PRIORITY},
            {"diamond_balance", userData.feather, FIRST_PRIORITY},
            {"money_balance", userData.coin, FIRST_PRIORITY},
            {"exp_value", static_cast<float>(userData.experience), FIRST_PRIORITY},
            {"category", CategoryOf(eventName), SECOND_PRIORITY},
            {"current_cage_index", cage->index, THIRD_PRIORITY}};
}

// Feathers win when both are set: 3 feathers and 200 coins give 3, while 0 and 200 give 200.
int PriceOf(int feathers, int coins) {
    return feathers != 0 ? feathers : coins;
}

}  // namespace

AnalyticsParameterData::AnalyticsParameterData(std::string name, std::string value, Priority priority)
    : parameterName(std::move(name)), parameterValue(std::move(value)), priority(priority) {}

AnalyticsParameterData::AnalyticsParameterData(std::string name, int value, Priority priority)
    : AnalyticsParameterData(std::move(name), std::to_string(value), priority) {}

// fmt writes the shortest form that reads back the same, so 2.5 becomes "2.5", where
// std::to_string would give "2.500000".
AnalyticsParameterData::AnalyticsParameterData(std::string name, float value, Priority priority)
    : AnalyticsParameterData(std::move(name), fmt::to_string(value), priority) {}

ParameterList AnalyticsBaseManager::InitBaseParamsAndMerge(const std::string& eventName, float,
                                                           ParameterList secondParams) {
    const auto userData = DataManager::GetInstanse().userData;
    // Until both the player and the scene exist, the event goes out with its own entries alone.
    if (!userData || !GameScene::instance) return secondParams;
    try {
        ParameterList parameters = PlayerState(*userData, eventName);
        // Appended without comparing names: an own entry called user_id would stand beside the
        // player's, not replace it.
        parameters.insert(parameters.end(), secondParams.begin(), secondParams.end());
        return parameters;
    } catch (const std::exception& failure) {
        Log::Info("{}{}", FAILURE_PREFIX, failure.what());
        // The event's own entries are dropped as well, and LogEvent still sends the event, with an
        // empty list.
        return {};
    }
}

ParameterList AnalyticsBaseManager::LogEvent(const std::string& eventName, int paramValue, ParameterList own,
                                             Weight weight) {
    ParameterList parameters;
    try {
        parameters = InitBaseParamsAndMerge(eventName, static_cast<float>(paramValue), std::move(own));
        Send(eventName, parameters, weight);
    } catch (const std::exception& failure) {
        Log::Info("{}{}", FAILURE_PREFIX, failure.what());
    }
    // The merged list comes back even when Send threw, so it is no sign that the event went out.
    return parameters;
}

ParameterList AnalyticsBaseManager::LogUserLevelUp() {
    return LogBaseParrams(EVENT_LEVEL_UP);
}

ParameterList AnalyticsBaseManager::LogThemeBuyEvent(const ShopItemData& theme) {
    // The key below is chosen by the same test as in PriceOf, so a theme at 5 feathers and 300
    // coins is sent as price_diamond with 5.
    const int price = PriceOf(theme.BuyPriceFeather, theme.Price);
    return LogEvent(EVENT_THEME_BUY, price,
                    {{"item_id", theme.ItemId, FIRST_PRIORITY},
                     {theme.BuyPriceFeather != 0 ? "price_diamond" : "price_coin", price, FIRST_PRIORITY},
                     {"item_name", theme.Name}},
                    Weight::Major);
}

ParameterList AnalyticsBaseManager::LogItemBuyEvent(const ItemData& item) {
    const int price = PriceOf(item.buyPriceFeather, item.price);
    return LogEvent(EVENT_ITEM_BUY, price,
                    {{"item_id", item.itemId, FIRST_PRIORITY}, {"currencyType", price, FIRST_PRIORITY}}, Weight::Major);
}

ParameterList AnalyticsBaseManager::LogItemSellEvent(const ItemData& item) {
    // Taken from the sell prices, not the buy prices: an item that sells for 0 feathers and 40
    // coins is logged with 40.
    const int price = PriceOf(item.sellPriceFeather, item.sellPriceCoins);
    return LogEvent(EVENT_ITEM_SELL, price,
                    {{"item_id", item.itemId, FIRST_PRIORITY},
                     {"user_item_id", item.userItemId},
                     {"currencyType", price, FIRST_PRIORITY}},
                    Weight::Minor);
}

// Adds no entries, so the list holds at most the player's state; LogBaseParrams does the same at
// Major weight.
ParameterList AnalyticsBaseManager::LogEventWithOneParameters(const std::string& eventName, int value) {
    return LogEvent(eventName, value, {}, Weight::Minor);
}

ParameterList AnalyticsBaseManager::LogBaseParrams(const std::string& eventName) {
    return LogEvent(eventName, 0, {}, Weight::Major);
}

ParameterList AnalyticsBaseManager::LogVideoAdComplete(const Advert& ad) {
    return LogEvent(EVENT_VIDEO_AD_COMPLETE, 0, {{"ad_name", ad.adData.adName, FIRST_PRIORITY}}, Weight::Major);
}

// The feature is the placement that AdvertManager::ShowAd stored in the advert before showing it,
// so a click is credited to the latest showing.
ParameterList AnalyticsBaseManager::LogVideoAdClick(const Advert& ad) {
    return LogEvent(EVENT_VIDEO_AD_CLICK, 0,
                    {{"ad_name", ad.adData.adName, FIRST_PRIORITY}, {"feature", ad.adData.feature, FIRST_PRIORITY}},
                    Weight::Minor);
}

}  // namespace nestvale
