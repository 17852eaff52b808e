/*
 * Checks how the shop catalogue is downloaded, cached and sorted into views. The configured
 * version decides whether a start uses the cache or asks the server, so the tests change the
 * version, the cache or the answer, reopen the game and count the requests. The last test rewrites
 * the served goods and reads each view back.
 */
#include "RulesFixture.h"
#include "data/PreferenceManager.h"
#include "data/ShopBirdData.h"
#include "data/ShopItemData.h"
#include "rules/ShopDataManager.h"
#include "support/ExpectedErrors.h"

namespace nestvale::test {
namespace {

using testing::ElementsAre;
using Shop = ShopDataManager;

class ShopCatalogue : public RulesFixture {
protected:
    std::size_t CountDownloads() { return server.Sent("get_shop_items").size(); }

    // Works for views that have a list, since a null one would be dereferenced. A good that is
    // neither bird nor item makes the reference cast throw.
    static std::vector<std::string> IdsIn(const char* view) {
        std::vector<std::string> ids;
        for (const auto& good : *Shop::GetInstance().GetList(view)) {
            const auto bird = std::dynamic_pointer_cast<ShopBirdData>(good);
            ids.push_back(bird ? bird->BirdId : dynamic_cast<ShopItemData&>(*good).ItemId);
        }
        return ids;
    }
};

TEST_F(ShopCatalogue, IsFetchedOncePerVersionAndADamagedCacheHeals) {
    StartAsPlayer(5);
    EXPECT_TRUE(IsVisible("Shop Badge"));
    Reopen();
    EXPECT_EQ(CountDownloads(), 1u);
    EXPECT_TRUE(Shop::GetInstance().GetBirdById("11"));
    EXPECT_FALSE(IsVisible("Shop Badge"));

    Configure({{"shop_items_version", 7}});
    Reopen();
    EXPECT_EQ(CountDownloads(), 2u);

    // The first text is cut off and cannot be parsed; the second parses but holds no birds. Either
    // must lead to one new download.
    for (const char* damaged : {R"({"parrots": [{"parr)", R"({"parrots": []})"}) {
        // Starts the count afresh for each pass. Of the two reopenings below, the first downloads
        // and the second uses the repaired cache, which makes 1.
        server.ForgetExchanges();
        Shop::SaveCacheJson(damaged);
        Reopen();
        EXPECT_TRUE(Shop::IsInitialized);
        Reopen();
        EXPECT_EQ(CountDownloads(), 1u);
    }
}

TEST_F(ShopCatalogue, ABadAnswerIsNotKept) {
    server.Answer("get_shop_items", R"({"parrots": []})");
    {
        const ExpectedErrors errors("items");
        StartAsPlayer();
        Settle();
        EXPECT_FALSE(Shop::IsInitialized);
        // No version is stored for a rejected answer, so the next start asks again.
        EXPECT_EQ(PreferenceManager::getInstance().GetShopItemsVersion(), -1);
    }
    server.Behave("get_shop_items");
    Reopen();
    EXPECT_TRUE(Shop::IsInitialized);
}

TEST_F(ShopCatalogue, SortsTheGoodsIntoTheirViews) {
    server.EditAnswer("get_shop_items", [](Json& answer) {
        const auto rewrite = [&](const char* list, const char* idKey, std::vector<Json> changes) {
            // A copy, because the list is cleared next. Each change holds id, level, is_new and,
            // for items, a category; other keys come from this model.
            const Json model = answer.at(list).at(0);
            answer.at(list).clear();
            for (const Json& change : changes) {
                Json& good = answer.at(list).emplace_back(model);
                good.update({{idKey, change.at(0)}, {"level", change.at(1)}, {"is_new", change.at(2)}});
                if (change.size() > 3) good["category"] = change.at(3);
            }
        };
        rewrite("parrots", "parrot_id", {{"12", 3, 1}, {"30", 1, 1}, {"7", 1, 0}});
        rewrite("items", "item_id",
                {{"40", 5, 0, "food"},
                 {"41", 2, 1, "producer"},
                 {"42", 1, 0, "decorative"},
                 {"43", 1, 1, "seasonal"},
                 {"2", 9, 0, "background"},
                 {"1", 1, 0, "background"}});
    });
    StartAsPlayer();
    Shop& shop = Shop::GetInstance();

    // Birds go by level: 7 and 30 at level 1, then 12 at level 3. Themes and new goods keep the
    // served order instead.
    EXPECT_THAT(IdsIn(Shop::CATEGORY_BIRDS), ElementsAre("7", "30", "12"));
    EXPECT_THAT(IdsIn(Shop::CATEGORY_FOOD), ElementsAre("41", "40"));
    EXPECT_THAT(IdsIn(Shop::CATEGORY_DECORATIVE), ElementsAre("42"));
    EXPECT_THAT(IdsIn(Shop::CATEGORY_THEME), ElementsAre("2", "1"));
    EXPECT_THAT(IdsIn(Shop::CATEGORY_NEW), ElementsAre("12", "30", "41", "43"));
    // This view gives null, not an empty list, so callers have to check.
    EXPECT_EQ(shop.GetList(Shop::CATEGORY_INVENTORY), nullptr);

    EXPECT_TRUE(shop.GetItemById("1")->HasItem);
    EXPECT_FALSE(shop.GetItemById("2")->HasItem);
    EXPECT_THAT(shop.GetItemById("2")->Url, testing::EndsWith("/backgrounds/2.jpg"));
    EXPECT_EQ(shop.GetCategoryById("40", true), Shop::CATEGORY_INTERRACTION);
    EXPECT_EQ(shop.GetCategoryById("1", true), std::nullopt);

    shop.SetCurCategoryIndex(4, Shop::CATEGORY_INTERRACTION);
    // Food shares its index with the category set above, while birds keep their own.
    EXPECT_EQ(shop.GetCurCagegoryIndex(Shop::CATEGORY_FOOD), 4);
    EXPECT_EQ(shop.GetCurCagegoryIndex(Shop::CATEGORY_BIRDS), 0);
}

}  // namespace
}  // namespace nestvale::test
