/*
 * Loads the shop's catalogue, sorts it into lists by category and hands those lists out. The
 * constructor picks the source: the stored file if its version matches the configuration,
 * otherwise the server, which also steps in when the file proves damaged. Both ways lead through
 * Parse to Announce, which raises the loaded flag and fires the event that waiting code listens
 * to. The catalogue's lists stay as parsed, while GetList refills the inventory and wish views
 * from their managers at each call.
 */
#include "rules/ShopDataManager.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "data/BirdData.h"
#include "data/DataManager.h"
#include "data/ItemData.h"
#include "data/PreferenceManager.h"
#include "data/ShopBirdData.h"
#include "data/ShopItemData.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "rules/InventoryManager.h"
#include "rules/WhishListManager.h"
#include "screens/shop/ShopDialog.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"

namespace nestvale {
namespace {

using Shop = ShopDataManager;

constexpr std::string_view ACCESSORY_CATEGORIES[] = {Shop::CATEGORY_FOOD,      Shop::CATEGORY_INTERRACTION,
                                                     Shop::CATEGORY_BIRDHOUSE, Shop::CATEGORY_PRODUCER,
                                                     Shop::CATEGORY_BUBBLER,   Shop::CATEGORY_GRAMMOPHON};

struct CatalogueView {
    std::string_view key;
    Shop::Goods Shop::*list;
    std::size_t scrollSlot;
};

// Food and interaction are two keys to one list and one scroll slot, so a position stored under
// the one is read back under the other.
constexpr CatalogueView CATALOGUE_VIEWS[] = {
    {Shop::CATEGORY_FOOD, &Shop::accessories, 0}, {Shop::CATEGORY_INTERRACTION, &Shop::accessories, 0},
    {Shop::CATEGORY_NEW, &Shop::tempItems, 1},    {Shop::CATEGORY_DECORATIVE, &Shop::decorations, 2},
    {Shop::CATEGORY_THEME, &Shop::themes, 3},     {Shop::CATEGORY_BIRDS, &Shop::birds, 4},
};

const CatalogueView* FindView(std::string_view key) {
    const auto* view = std::ranges::find(CATALOGUE_VIEWS, key, &CatalogueView::key);
    return view == std::end(CATALOGUE_VIEWS) ? nullptr : view;
}

// The view is cleared before anything is copied, so it must not be among the sources. These are
// appended in the order of the arguments.
template <typename... Lists>
Shop::Goods* Refill(Shop::Goods& view, const Lists&... lists) {
    view.clear();
    (view.insert(view.end(), lists.begin(), lists.end()), ...);
    return &view;
}

// The cast is unchecked, so the list must hold nothing but goods of the type asked for. That rules
// out tempItems, which mixes birds and items.
template <typename Good>
std::shared_ptr<Good> FindGood(const Shop::Goods& goods, std::string Good::*idField, std::string_view id) {
    for (const auto& good : goods) {
        if (static_cast<const Good&>(*good).*idField == id) return std::static_pointer_cast<Good>(good);
    }
    return nullptr;
}

std::shared_ptr<ShopBirdData> ReadBird(const Json& json) {
    auto bird = std::make_shared<ShopBirdData>(json);
    bird->Url = Constants::SHOP_BIRDS_URL() + bird->BirdId + ".png";
    bird->Path = Constants::SHOP_BIRD_PATH();
    return bird;
}

std::shared_ptr<ShopItemData> ReadItem(const Json& json) {
    auto item = std::make_shared<ShopItemData>(json);
    if (item->IsTheme()) {
        item->Url = Constants::SHOP_BACKGROUNDS_URL() + item->ItemId + ".jpg";
        item->Path = Constants::SHOP_BACKGROUND_PATH();
        // Ownership of a theme is taken from the user's record while the catalogue is read, so the
        // user must be loaded by then.
        if (std::ranges::count(DataManager::User().userThemeIds, item->ItemId) > 0) item->HasItem = true;
    } else {
        item->Url = Constants::SHOP_ITEMS_URL() + item->ItemId + ".png";
        item->Path = Constants::SHOP_ITEM_PATH();
    }
    return item;
}

// Within a level the ids are compared as numbers: 9 comes before 10, where a comparison as text
// would turn them round.
bool BirdComparator(const std::shared_ptr<ShopBirdData>& left, const std::shared_ptr<ShopBirdData>& right) {
    if (left->Level != right->Level) return left->Level < right->Level;
    return Util::ParseInt(left->BirdId) < Util::ParseInt(right->BirdId);
}

bool ItemComparator(const std::shared_ptr<FlingerItemData>& left, const std::shared_ptr<FlingerItemData>& right) {
    return static_cast<const ShopGoodData&>(*left).Level < static_cast<const ShopGoodData&>(*right).Level;
}

}  // namespace

std::string ShopDataManager::PATH_JSON_CACHE_DIR() {
    return Constants::DATA_PATH() + "/nestvale/";
}

std::string ShopDataManager::PATH_JSON_CACHE() {
    return PATH_JSON_CACHE_DIR() + "shopdata.txt";
}

bool ShopDataManager::IsCacheValid() {
    return PreferenceManager::getInstance().GetShopItemsVersion() == DataManager::Config().shopItemsVersion &&
           std::filesystem::exists(PATH_JSON_CACHE());
}

void ShopDataManager::UpdateFeaturedBadges() {
    if (!scene || Global::currentViewMode == Global::viewModeFriend) return;
    const bool hasNews = !IsCacheValid();
    // The level counts only when there is news, so a player below it can still have the badges
    // switched off.
    if (hasNews && DataManager::User().level < Constants::FEATURED_BUTTON_LEVEL) return;
    scene->shopInfoSprite->SetActive(hasNews);
    scene->ShopDialogScript->featuredIcon->SetActive(hasNews);
}

ShopDataManager::ShopDataManager() {
    // Comes before the load: once Init has recorded the new version, IsCacheValid can turn true
    // and the news would go unannounced.
    UpdateFeaturedBadges();
    if (IsCacheValid()) {
        // A direct call would fire the event inside the constructor, before the code that asked
        // for the manager could subscribe to it, as GoalManager::Announce does.
        RunOnMainThread(Bind(this, &ShopDataManager::ReadCache));
    } else {
        Download();
    }
}

ShopDataManager::~ShopDataManager() {
    IsInitialized = false;
}

void ShopDataManager::ReadCache() {
    try {
        Parse(Util::ParseJson(Util::ReadWholeFile(PATH_JSON_CACHE())));
    } catch (const std::exception& failure) {
        Log::Warning("The stored shop catalogue is damaged and will be fetched again: {}", failure.what());
        Download();
        return;
    }
    // Kept outside the try, so that an exception from a listener is not taken for a damaged file
    // and does not start a download.
    Announce();
}

void ShopDataManager::Download() {
    // Should the new file fail to be written, the old one must not pass for it.
    std::error_code ignored;
    std::filesystem::remove(PATH_JSON_CACHE(), ignored);
    ClearCache();

    // The answer is used twice: GetStringResponse stores its raw text, and Init gets it parsed.
    const Request request = NewRequest(this, &ShopDataManager::Init);
    request->onGetStringResponse += Bind(&ShopDataManager::GetStringResponse);
    HttpClientManager::GetInstance().GetShopItems(request);
}

void ShopDataManager::GetStringResponse(const std::string& response) {
    Guard("Storing the shop catalogue", [&] { SaveCacheJson(response); });
}

void ShopDataManager::Init(const Json& jsonObject) {
    Parse(jsonObject);
    // Recorded only after Parse has returned. Should that throw, the version stays at the -1 set
    // by Download, and the next start fetches the catalogue again.
    PreferenceManager::getInstance().SetShopItemsVersion(DataManager::Config().shopItemsVersion);
    Announce();
}

void ShopDataManager::Parse(const Json& catalogue) {
    // All entries are read into locals before a list is filled, so one that throws leaves the
    // lists untouched. FileItem only appends; lists half filled from a damaged file would hold
    // doubles after the download.
    Records<ShopBirdData> allBirds;
    Goods newBirds;
    for (const Json& json : Util::GetList(catalogue, "parrots")) {
        const auto bird = allBirds.emplace_back(ReadBird(json));
        if (bird->IsNew) newBirds.push_back(bird);
    }
    std::ranges::stable_sort(allBirds, BirdComparator);
    Records<ShopItemData> items;
    for (const Json& json : Util::GetList(catalogue, "items")) items.push_back(ReadItem(json));

    Refill(birds, allBirds);
    for (const auto& item : items) FileItem(item);
    Refill(tempItems, newBirds, newItems);
    std::ranges::stable_sort(accessories, ItemComparator);
    std::ranges::stable_sort(decorations, ItemComparator);
}

void ShopDataManager::FileItem(const std::shared_ptr<ShopItemData>& item) {
    // A new item is filed here and again by its kind below. If its category belongs to none of the
    // lists, it shows among the new goods only.
    if (item->IsNew) newItems.push_back(item);
    if (item->IsTheme()) {
        themes.push_back(item);
    } else if (item->Category == CATEGORY_DECORATIVE) {
        decorations.push_back(item);
    } else if (std::ranges::count(ACCESSORY_CATEGORIES, item->Category) > 0) {
        accessories.push_back(item);
    }
}

void ShopDataManager::Announce() {
    // Raised before the event, so a listener that tests the flag already finds it true.
    IsInitialized = true;
    onShopDataLoadComplete();
}

void ShopDataManager::ClearCache() {
    PreferenceManager::getInstance().SetShopItemsVersion(-1);
}

void ShopDataManager::SaveCacheJson(const std::string& json) {
    std::filesystem::create_directories(PATH_JSON_CACHE_DIR());
    Util::WriteWholeFile(PATH_JSON_CACHE(), json);
}

// The pointer leads to the manager's own list, not to a copy, so the next call for the same
// inventory category rewrites what an earlier caller holds.
ShopDataManager::Goods* ShopDataManager::GetList(std::string_view category) {
    IsInventorySelected = category == INVENTORY_BIRDS;
    if (const CatalogueView* view = FindView(category)) return &(this->*view->list);
    if (category == INVENTORY_BIRDS) return Refill(inventoryBirds, InventoryManager::GetInstance().creaturesList);
    // Gives one entry for each kind, and rebuilds the map from which the inventory counts the
    // items of a kind.
    if (category == INVENTORY_ITEMS) return Refill(inventoryItems, InventoryManager::GetInstance().GroupItems());
    if (category == INVENTORY_WISHES) {
        const WhishListManager& wishes = WhishListManager::GetInstance();
        return Refill(inventoryWishList, wishes.birdList, wishes.itemsList);
    }
    return nullptr;
}

void ShopDataManager::SetCurCategoryIndex(int index, std::string_view category) {
    // A category without a view, such as the inventory's, is ignored here and reads back as 0.
    if (const CatalogueView* view = FindView(category)) currentItemIndex.at(view->scrollSlot) = index;
}

int ShopDataManager::GetCurCagegoryIndex(std::string_view category) const {
    const CatalogueView* view = FindView(category);
    return view ? currentItemIndex.at(view->scrollSlot) : 0;
}

std::shared_ptr<ShopItemData> ShopDataManager::GetItemById(std::string_view itmId) const {
    for (const Goods* list : {&accessories, &decorations, &themes}) {
        if (auto item = FindGood(*list, &ShopItemData::ItemId, itmId)) return item;
    }
    return nullptr;
}

std::shared_ptr<ShopBirdData> ShopDataManager::GetBirdById(std::string_view birdId) const {
    return FindGood(birds, &ShopBirdData::BirdId, birdId);
}

std::optional<std::string> ShopDataManager::GetCategoryById(std::string_view itmId, bool isItem) const {
    if (!isItem && GetBirdById(itmId)) return CATEGORY_BIRDS;
    // Each accessory answers with this one category, whichever it carries itself; FindView leads
    // from it to the accessories list.
    if (isItem && FindGood(accessories, &ShopItemData::ItemId, itmId)) return CATEGORY_INTERRACTION;
    if (isItem && FindGood(decorations, &ShopItemData::ItemId, itmId)) return CATEGORY_DECORATIVE;
    return std::nullopt;
}

}  // namespace nestvale
