/*
 * Passes the calls of the Rules interface on to the offer, goal and shop managers, so that code
 * which knows only the interface can reach them.
 */
#include "rules/RulesService.h"

#include "data/DataManager.h"
#include "data/ShopBirdData.h"
#include "data/ShopItemData.h"
#include "rules/GoalManager.h"
#include "rules/ShopDataManager.h"
#include "rules/SpecialOfferManager.h"

namespace nestvale {
namespace {

class RulesService final : public Rules {
public:
    void InitSpecialOffers(const Json& userOffers) override { SpecialOfferManager::GetInstance().Init(userOffers); }

    void ClearGoalCache() override {
        // Without user data the goal manager is not even asked for.
        if (DataManager::GetInstanse().userData) GoalManager::getInstance().ClearCache();
    }

    std::optional<std::string> FindShopBirdTitle(const std::string& birdId) const override {
        // The shop may be absent, and its lists are empty until the catalogue has been parsed;
        // both cases give nullopt, as an unknown id does. A title that is found is copied, so it
        // outlasts the record.
        const ShopDataManager* shop = ShopDataManager::FindInstance();
        const auto bird = shop ? shop->GetBirdById(birdId) : nullptr;
        return bird ? std::optional(bird->Title) : std::nullopt;
    }

    std::optional<std::string> FindShopItemName(const std::string& itemId) const override {
        const ShopDataManager* shop = ShopDataManager::FindInstance();
        const auto item = shop ? shop->GetItemById(itemId) : nullptr;
        return item ? std::optional(item->Name) : std::nullopt;
    }
};

}  // namespace

std::shared_ptr<Rules> MakeRulesService() {
    return std::make_shared<RulesService>();
}

}  // namespace nestvale
