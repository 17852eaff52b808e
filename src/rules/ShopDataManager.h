#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/Records.h"
#include "engine/Event.h"
#include "engine/Singleton.h"
#include "util/Json.h"

namespace nestvale {

class FlingerItemData;
class GameScene;
class ShopBirdData;
class ShopItemData;

/// The shop's catalogue, sorted into the lists that the shop shows, and the three views of the player's stored goods.
/// The catalogue is downloaded once per version and read from a file otherwise. Either way it arrives on a later frame
/// than the one that makes the manager, so there is time to subscribe to `onShopDataLoadComplete`.
class ShopDataManager : public Singleton<ShopDataManager> {
public:
    using Goods = Records<FlingerItemData>;
    using ShopDataLoadComplete = Action;

    // The categories of items. Those of accessories, decorations and themes also name views.
    static constexpr const char* CATEGORY_FOOD = "food";
    static constexpr const char* CATEGORY_INTERRACTION = "interraction";
    static constexpr const char* CATEGORY_BIRDHOUSE = "birdhouse";
    static constexpr const char* CATEGORY_PRODUCER = "producer";
    static constexpr const char* CATEGORY_BUBBLER = "bubbler";
    static constexpr const char* CATEGORY_GRAMMOPHON = "grammophon";
    static constexpr const char* CATEGORY_DECORATIVE = "decorative";
    static constexpr const char* CATEGORY_THEME = "background";
    static constexpr const char* CATEGORY_TEMP = "halloween";
    // The other views.
    static constexpr const char* CATEGORY_BIRDS = "category.birds";
    static constexpr const char* CATEGORY_NEW = "category.new";
    static constexpr const char* CATEGORY_INVENTORY = "category.inventory";  ///< how the next three begin
    static constexpr const char* INVENTORY_BIRDS = "category.inventory.birds";
    static constexpr const char* INVENTORY_ITEMS = "category.inventory.items";
    static constexpr const char* INVENTORY_WISHES = "category.inventory.wishes";

    static std::string PATH_JSON_CACHE_DIR();
    static std::string PATH_JSON_CACHE();
    /// Whether the file exists and was stored under the configuration's version.
    static bool IsCacheValid();
    /// The "new goods" badges: off with a valid cache, on for a player of a high enough level without one.
    static void UpdateFeaturedBadges();

    /// Whether the catalogue has been parsed.
    static inline bool IsInitialized = false;
    /// Whether the view that was asked for last is that of the stored birds.
    static inline bool IsInventorySelected = false;
    /// Whose "new goods" badges the manager sets when it is made.
    static inline Ref<GameScene> scene;

    ShopDataManager();
    ~ShopDataManager();

    /// The live list of a view, which the next call may refill; null for an unknown key. The catalogue's lists are
    /// empty until it has been parsed.
    Goods* GetList(std::string_view category);

    /// Where each view of the catalogue was scrolled to; always 0 for the stored goods.
    void SetCurCategoryIndex(int index, std::string_view category);
    int GetCurCagegoryIndex(std::string_view category) const;

    // Each answers none for an unknown id.
    std::shared_ptr<ShopItemData> GetItemById(std::string_view itmId) const;
    std::shared_ptr<ShopBirdData> GetBirdById(std::string_view birdId) const;
    /// The view that shows the good; themes are not searched.
    std::optional<std::string> GetCategoryById(std::string_view itmId, bool isItem) const;

    /// Has the next start download the catalogue again.
    void ClearCache();
    /// Safe on any thread.
    static void SaveCacheJson(const std::string& json);

    Event<> onShopDataLoadComplete;

    /// ShopBirdData by level and id, then ShopItemData by level.
    Goods birds, accessories, decorations;
    /// In the server's order. `tempItems` is the featured list: the new birds, then `newItems`.
    Goods themes, newItems, tempItems;
    /// The player's own BirdData and ItemData. `inventoryItems` has one card for each kind of item.
    Goods inventoryBirds, inventoryItems, inventoryWishList;

private:
    void ReadCache();
    void Download();
    /// On a network thread, before the answer is parsed.
    static void GetStringResponse(const std::string& response);
    void Init(const Json& jsonObject);
    /// Throws for a malformed catalogue, and then changes nothing.
    void Parse(const Json& catalogue);
    void FileItem(const std::shared_ptr<ShopItemData>& item);
    void Announce();

    std::array<int, 5> currentItemIndex{};
};

}  // namespace nestvale
