#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/BirdData.h"
#include "data/ItemData.h"
#include "data/Records.h"
#include "engine/Ref.h"
#include "util/Json.h"

namespace nestvale {

class Timer;

/// One cage of the player or of a friend. A summary holds only what the cage lists show; a loaded cage also has its
/// theme, birds and items. Reading logs a failure and keeps what was read before it.
class CageData : public Tracked {
public:
    static constexpr int FEMALE = BirdData::female;
    static constexpr int MALE = BirdData::male;

    CageData() = default;
    /// Loaded when the object has "parrots", else a summary.
    CageData(const Json& json, int index);

    void init(const Json& json);
    void initNotLoaded(const Json& json);
    void SetTimerForClaimables();

    /// A summary only counts the bird.
    void addBirdData(std::shared_ptr<BirdData> bird);
    /// A summary ignores the item.
    void addItemData(std::shared_ptr<ItemData> item);
    Records<ItemData>& GetItemDataList() { return itemDataList; }

    int getBirdCount() const;
    int getBirdCount(int specie) const;
    int getBirdCountById(const std::string& id) const;
    int getItemCount() const;
    int getItemCount(int id) const;
    /// The number of different pairs of look and species.
    int getDifferentBirdCount() const;
    /// The number of runs of one `birdId` in the list: A, A, B, A gives 3.
    int getBirdTypeCount() const;

    /// The bird's base colour names, each once; letter case does not count.
    static std::vector<std::string> GetUniqColursBySpecie(const BirdData& bird);
    /// Hatched birds of the species with that many base colours.
    int GetBirdCountByColorCntAndSpecie(const std::string& specie, int count) const;
    /// Hatched birds of the species with just those base colours.
    int GetBirdWithExactColorCnt(const std::string& specie, const std::vector<std::string>& colours) const;

    Records<BirdData> GetBirdsByColor(const std::string& color) const;
    Records<BirdData> GetBirdsBySpecie(const std::string& specie) const;
    std::shared_ptr<BirdData> GetBirdById(const std::string& birdId) const;

    std::string userCageId;
    std::string name;
    /// Its position among its owner's cages.
    int index = 0;
    /// The cage list's sort key: "0" for the default cage, "1" for the others.
    std::string order;
    int maxBirdCount = 0;
    bool isLoaded = false;
    int birdCountIfCageNotLoaded = 0;

    // A loaded cage only.
    std::string userId;
    std::string themeId;
    bool themeFromEmbed = false;
    bool isDirty = false;
    bool isChestEmpty = false;
    bool isResLoaded = false;
    /// The screen that it was arranged on.
    int width = 0;
    int height = 0;
    Records<BirdData> birdDataList;
    Records<ItemData> itemDataList;
    /// Counts the items' claim times down while it is registered with the scene.
    std::shared_ptr<Timer> claimTimer;

private:
    void ReadLoaded(const Json& json);
    void CountClaimTimesDown();
    std::string DefaultName() const;
};

}  // namespace nestvale
