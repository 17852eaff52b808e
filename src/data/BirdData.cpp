/*
 * Builds a bird's record from the server's JSON and answers questions about its stage and species.
 * The constructor reads identity, needs and prices itself, then leaves the countdowns to
 * ReadTimers and the look to ReadLook, which must come after `birdId` is set because it falls back
 * on it. The breeding wait and the periods are converted to milliseconds, while the time to the
 * next stage stays in seconds. The species questions are looked up in the lists of the
 * configuration, not in the record.
 */
#include "data/BirdData.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/DataManager.h"
#include "util/Util.h"

namespace nestvale {

using namespace Util;

namespace {

struct Stage {
    int age;
    std::string_view word;
};

// Searched in both directions, by word in AgeOf and by number in WordOf, so a word or a number may
// stand here only once.
constexpr std::array<Stage, 3> STAGES = {
    {{BirdData::egg, "egg"}, {BirdData::teenage, "teenage"}, {BirdData::adult, "adult"}}};

constexpr int DEFAULT_PERIOD_MINUTES = 300;
constexpr int DEFAULT_BREED_WAIT_SECONDS = 300;
constexpr std::int64_t SECOND_MILLIS = 1000;
constexpr std::int64_t MINUTE_MILLIS = 60 * SECOND_MILLIS;
// The largest number of seconds that still fits 64 bits once it is multiplied by 1000.
constexpr std::int64_t LONGEST_SECONDS = std::numeric_limits<std::int64_t>::max() / SECOND_MILLIS;

bool Holds(const std::vector<std::string>& species, const std::string& specie) {
    return std::ranges::find(species, specie) != species.end();
}

}  // namespace

BirdData::BirdData(const Json& json) {
    // Kept as the server wrote it: commands send it back byte for byte.
    userBirdId = GetString(json, "user_parrot_id");
    birdId = GetString(json, "parrot_id");
    specie = GetString(json, "specie");
    name = GetString(json, "name");
    birthDate = GetString(json, "birthdate");
    gender = GetInt(json, "gender");
    level = OptInt(json, "level", 0);

    maxValue = GetInt(json, "max_value");
    happy = GetFloat(json, "happiness");
    hunger = static_cast<float>(GetInt(json, "hunger"));
    dirt = GetFloat(json, "cleanness");

    price = GetInt(json, "price");
    sellPriceCoins = GetInt(json, "sell_price_coins");
    buyPriceFeather = OptInt(json, "buy_price_feather", 0);
    sellPriceFeather = OptInt(json, "sell_price_feather", 0);
    sellExp = OptInt(json, "sell_exp", 0);
    if (HasKey(json, "breed_category")) breedCategory = GetInt(json, "breed_category");
    if (HasKey(json, "breed_price_coins")) breedPriceCoins = GetInt(json, "breed_price_coins");

    ReadTimers(json);
    ReadLook(json);
}

void BirdData::ReadTimers(const Json& json) {
    setAge(GetString(json, "stage"));
    ageChangeTimeSeconds = GetInt(json, "age");
    canBreed = OptInt(json, "can_breed", 0) != 0;
    const std::int64_t breedWait = OptLong(json, "remain_breed_seconds", DEFAULT_BREED_WAIT_SECONDS);
    // The wait is cut to the limit before the multiplication, which could otherwise overflow. The
    // default of 300 seconds becomes 300,000; a negative wait stays negative.
    updateBreedTimeMillis = std::clamp(breedWait, -LONGEST_SECONDS, LONGEST_SECONDS) * SECOND_MILLIS;
    // Both countdowns are stamped with the time of reading, the point from which the server's
    // remaining times run down.
    updatedAtMillis = breedTimerUpdatedAtMillis = GetUnixTimestamp();
    // MINUTE_MILLIS makes the product 64 bits wide: 300 minutes give 18,000,000.
    breedPeriod = OptInt(json, "breed_period", DEFAULT_PERIOD_MINUTES) * MINUTE_MILLIS;
    eggPeriod = OptInt(json, "egg_period", DEFAULT_PERIOD_MINUTES) * MINUTE_MILLIS;
    teenPeriod = OptInt(json, "teen_period", DEFAULT_PERIOD_MINUTES) * MINUTE_MILLIS;
}

void BirdData::ReadLook(const Json& json) {
    color = GetString(json, "colors");
    // The word "null" in any mix of cases and the text "0" both stand for no colour.
    if (EqualsIgnoreCase(color, "null") || color == "0") color = birdId;
    // A bird without properties has no colours and keeps `eggType` 0, but once the object is
    // there, `egg_type` is required.
    if (const Json* properties = OptObject(json, "properties")) {
        colours = OptTexts(*properties, "colours");
        baseColorsNames = OptTexts(*properties, "base_colour_names");
        eggType = GetInt(*properties, "egg_type");
    }
    // The check keeps the default of true when the key is absent.
    if (HasKey(json, "spine")) isSpine = OptFlag(json, "spine");
    scale = GetFloat(json, "scale");
}

std::optional<int> BirdData::AgeOf(std::string_view word) {
    const auto stage = std::ranges::find(STAGES, word, &Stage::word);
    if (stage == STAGES.end()) return std::nullopt;
    return stage->age;
}

void BirdData::setAge(std::string_view word) {
    age = AgeOf(word).value_or(age);
}

std::optional<std::string> BirdData::WordOf(int age) {
    const auto stage = std::ranges::find(STAGES, age, &Stage::age);
    if (stage == STAGES.end()) return std::nullopt;
    return std::string(stage->word);
}

bool BirdData::isSwimmingBirdSpecie() const {
    return Holds(DataManager::Config().swimmingBirdSpecie, specie);
}

bool BirdData::IsMaleFemaleBirdSpecie() const {
    return Holds(DataManager::Config().maleFemaleBirdSpecie, specie);
}

// Copies the whole record first and then resets a few fields, so a field added later is carried
// over unless it is reset here. `unreportedSpeedUpFeather` and the countdowns go along too.
// `isResLaded` becomes true even when the original still waits for its pack.
std::shared_ptr<BirdData> BirdData::clone() const {
    auto copy = std::make_shared<BirdData>(*this);
    copy->Url.clear();
    copy->Path.clear();
    copy->swimFlag = false;
    copy->isResLaded = true;
    copy->canShowNotification = false;
    return copy;
}

}  // namespace nestvale
