/*
 * Holds one cage in either of two states and answers questions about its birds and items. The
 * constructor picks the state by whether the JSON has "parrots": init fills the full lists and
 * starts the claim countdown, while initNotLoaded keeps a summary with a bird count. Adding birds
 * and the plain bird count go by `isLoaded`; the searches read the lists alone, so they find
 * nothing in a cage known only by its summary. A failure while reading is logged, not thrown, and
 * the fields read before it keep their new values.
 */
#include "data/CageData.h"

#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "util/Text.h"
#include "util/Timer.h"
#include "util/services/Services.h"

namespace nestvale {

using namespace Util;

namespace {

/// What a summary reports when the server leaves its limit or its count out.
constexpr int DEFAULT_SUMMARY_BIRDS = 6;

// The test gets the record itself and not its pointer, so the list must hold no null entries.
template <typename Record, typename Test>
int CountIf(const Records<Record>& records, Test test) {
    return static_cast<int>(std::ranges::count_if(records, [&](const auto& record) { return test(*record); }));
}

// Unary `*` binds tighter than `.*`, so `*bird.*field` is the chosen field of the bird pointed to.
// The result shares its records with the cage: a change to one shows in both.
Records<BirdData> BirdsWith(const Records<BirdData>& birds, std::string BirdData::*field, const std::string& value) {
    Records<BirdData> matching;
    std::ranges::copy_if(birds, std::back_inserter(matching), [&](const auto& bird) { return *bird.*field == value; });
    return matching;
}

bool HoldsColour(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::any_of(names, [&](const std::string& held) { return EqualsIgnoreCase(held, name); });
}

// A bird whose stage was not recognised has age 0 and so counts as hatched.
bool IsHatched(const BirdData& bird, const std::string& specie) {
    return bird.age != BirdData::egg && bird.specie == specie;
}

/// An item that failed to read has no id, and must not keep the others from being counted.
bool Spells(const std::string& text, int number) {
    return isInteger(text) && ParseInt(text) == number;
}

}  // namespace

CageData::CageData(const Json& json, int index) : index(index) {
    if (HasKey(json, "parrots")) {
        init(json);
    } else {
        initNotLoaded(json);
    }
}

void CageData::init(const Json& json) {
    // Set before the reading, so a cage whose JSON fails part way still counts as loaded, with the
    // birds read up to then. The timer is not started in that case.
    isLoaded = true;
    try {
        ReadLoaded(json);
        SetTimerForClaimables();
    } catch (const std::exception& failure) {
        Log::Error("error in parsing cage json :{}", failure.what());
    }
}

void CageData::ReadLoaded(const Json& json) {
    themeId = GetString(json, "current_theme");
    maxBirdCount = OptInt(json, "max_parrot", 0);
    isChestEmpty = OptFlag(json, "cageChestMoneyIsUsed", true);
    themeFromEmbed = OptFlag(json, "from_embed");
    isDirty = GetInt(json, "dirty") != 0;
    name = OptString(json, "name", "");
    // The text "null" counts as no name.
    if (name.empty() || name == "null") name = DefaultName();
    userId = GetString(json, "user_id");
    userCageId = GetString(json, "user_cage_id");
    width = GetInt(json, "screen_width");
    height = GetInt(json, "screen_height");
    order = OptString(json, "cage_order", "1");

    const Json& items = GetList(json, "items");
    // Emptied because init may run again on the same cage. The list is fetched first, so a failure
    // there leaves the old items in place.
    itemDataList.clear();
    for (const Json& item : items) itemDataList.push_back(std::make_shared<ItemData>(AsObject(item)));

    const Json& birds = GetList(json, "parrots");
    birdDataList.clear();
    for (const Json& bird : birds) birdDataList.push_back(std::make_shared<BirdData>(bird));
}

void CageData::initNotLoaded(const Json& json) {
    try {
        // With both keys missing, the cage reports 6 birds out of 6, that is, a full one.
        maxBirdCount = OptInt(json, "max_parrot", DEFAULT_SUMMARY_BIRDS);
        birdCountIfCageNotLoaded = OptInt(json, "cage_parrot_counts", DEFAULT_SUMMARY_BIRDS);
        userCageId = GetString(json, "user_cage_id");
        name = OptString(json, "name", "");
        if (name.empty()) name = DefaultName();
        order = OptString(json, "cage_order", "1");
    } catch (const std::exception& failure) {
        Log::Error("error in parsing cage json : {}", failure.what());
    }
}

std::string CageData::DefaultName() const {
    // The index counts from 0 and the names from 1, so index 2 gives the word for a cage followed
    // by 3.
    return Services::GetTexts()->Get(UiText::cage) + " " + std::to_string(index + 1);
}

void CageData::SetTimerForClaimables() {
    if (claimTimer) claimTimer->Dispose();  // or a cage that is loaded again would count down twice as fast
    claimTimer = Timer::EverySecond(Bind(this, &CageData::CountClaimTimesDown));
}

void CageData::CountClaimTimesDown() {
    // Goes through the list as it stands at each tick, so items added after the timer was started
    // count down too. A time stops at 0.
    for (const auto& item : itemDataList) {
        if (item->claimTime > 0) --item->claimTime;
    }
}

// A summary has no list of birds, so only its count grows and the bird itself is not kept. Either
// way getBirdCount() goes up by one.
void CageData::addBirdData(std::shared_ptr<BirdData> bird) {
    if (isLoaded) {
        birdDataList.push_back(std::move(bird));
    } else {
        ++birdCountIfCageNotLoaded;
    }
}

void CageData::addItemData(std::shared_ptr<ItemData> item) {
    // A summary has no count of items, so for a cage that is not loaded nothing changes.
    if (isLoaded) itemDataList.push_back(std::move(item));
}

int CageData::getBirdCount() const {
    return isLoaded ? static_cast<int>(birdDataList.size()) : birdCountIfCageNotLoaded;
}

int CageData::getBirdCount(int specie) const {
    return CountIf(birdDataList, [&](const BirdData& bird) { return Spells(bird.specie, specie); });
}

int CageData::getBirdCountById(const std::string& id) const {
    return CountIf(birdDataList, [&](const BirdData& bird) { return bird.birdId == id; });
}

int CageData::getItemCount() const {
    return static_cast<int>(itemDataList.size());
}

int CageData::getItemCount(int id) const {
    return CountIf(itemDataList, [&](const ItemData& item) { return Spells(item.itemId, id); });
}

// A look is the pair of colour and species, and the set drops repeats: the same colour in two
// species counts twice, while two birds alike in both count once.
int CageData::getDifferentBirdCount() const {
    std::set<std::pair<std::string, std::string>> looks;
    for (const auto& bird : birdDataList) looks.emplace(bird->color, bird->specie);
    return static_cast<int>(looks.size());
}

// Counts runs of neighbours with the same `birdId`, not distinct ids: a, a, b gives 2, but a, b, a
// gives 3. It equals the number of kinds only where birds of a kind stand together in the list.
int CageData::getBirdTypeCount() const {
    int runs = 0;
    const BirdData* previous = nullptr;
    for (const auto& bird : birdDataList) {
        if (!previous || previous->birdId != bird->birdId) ++runs;
        previous = bird.get();
    }
    return runs;
}

// Names that differ only in case count as one, and the first spelling and order are kept: Red,
// red, Blue gives Red, Blue. A bird without names gives an empty list.
std::vector<std::string> CageData::GetUniqColursBySpecie(const BirdData& bird) {
    std::vector<std::string> names;
    if (!bird.baseColorsNames) return names;
    for (const std::string& colour : *bird.baseColorsNames) {
        if (!HoldsColour(names, colour)) names.push_back(colour);
    }
    return names;
}

int CageData::GetBirdCountByColorCntAndSpecie(const std::string& specie, int count) const {
    return CountIf(birdDataList, [&](const BirdData& bird) {
        // A hatched bird without colour names matches a `count` of 0.
        return IsHatched(bird, specie) && std::ssize(GetUniqColursBySpecie(bird)) == count;
    });
}

int CageData::GetBirdWithExactColorCnt(const std::string& specie, const std::vector<std::string>& colours) const {
    return CountIf(birdDataList, [&](const BirdData& bird) {
        const std::vector<std::string> own = GetUniqColursBySpecie(bird);
        // Equal sizes and the presence of each wanted colour together mean the same set, since
        // `own` has no repeats. This needs `colours` to be free of repeats too, with case ignored.
        // The order does not matter.
        return IsHatched(bird, specie) && own.size() == colours.size() &&
               std::ranges::all_of(colours, [&](const std::string& colour) { return HoldsColour(own, colour); });
    });
}

Records<BirdData> CageData::GetBirdsByColor(const std::string& color) const {
    return BirdsWith(birdDataList, &BirdData::color, color);
}

Records<BirdData> CageData::GetBirdsBySpecie(const std::string& specie) const {
    return BirdsWith(birdDataList, &BirdData::specie, specie);
}

// The id names a kind and not a single bird, so several birds of the cage may carry it.
std::shared_ptr<BirdData> CageData::GetBirdById(const std::string& birdId) const {
    return FindRecord(birdDataList, &BirdData::birdId, birdId);
}

}  // namespace nestvale
