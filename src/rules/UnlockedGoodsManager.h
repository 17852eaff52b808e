#pragma once

#include <string>
#include <vector>

#include "data/UserUnlockedGoodData.h"
#include "engine/Singleton.h"
#include "util/Json.h"

namespace nestvale {

/// The goods that the server has unlocked for the player ahead of their level. So far the game uses only the three
/// words for their types.
class UnlockedGoodsManager : public Singleton<UnlockedGoodsManager> {
public:
    static constexpr const char* TYPE_WISP = "wisp";  ///< a bird
    static constexpr const char* TYPE_ITEM = "item";
    static constexpr const char* TYPE_THEME = "theme";

    /// Adds the entries of the server's list that are new. A malformed one is logged and ends the reading.
    void init(const Json& unlockedGoodsDataJson);
    void unlockNewGood(const std::string& type, int id, int goodId);
    void clearCache();

    bool isWispUnlocked(int goodId) const;
    bool isItemUnlocked(int goodId) const;
    bool isThemeUnlocked(int goodId) const;
    const std::vector<int>& getUnlockedWispIds() const { return unlockedWisps; }
    const std::vector<int>& getUnlockedItemIds() const { return unlockedItems; }
    const std::vector<int>& getUnlockedThemeIds() const { return unlockedThemes; }

    std::vector<UserUnlockedGoodData> unlockedGoodsList;
    bool isInitialized = false;

private:
    void putGoodIdInAppropriateCollection(const UserUnlockedGoodData& good);

    std::vector<int> unlockedWisps;
    std::vector<int> unlockedItems;
    std::vector<int> unlockedThemes;
};

}  // namespace nestvale
