#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FlingerItemData.h"
#include "data/GlobalData.h"
#include "util/Json.h"

namespace nestvale {

/// One bird of the player or of a friend. The cage and the bird on screen share the record, and the bird changes it as
/// it lives.
class BirdData final : public GlobalData, public FlingerItemData {
public:
    static constexpr int female = 0;
    static constexpr int male = 1;

    static constexpr int egg = 1;
    static constexpr int teenage = 2;
    static constexpr int adult = 3;

    /// Scales a bird that is not yet adult.
    static constexpr float BABY_SCALE = 0.58f;

    BirdData() = default;
    /// Throws for a missing or malformed value.
    explicit BirdData(const Json& json);

    /// The stage of "egg", "teenage" or "adult".
    static std::optional<int> AgeOf(std::string_view word);
    static std::optional<std::string> WordOf(int age);
    /// Any other word leaves the stage as it is.
    void setAge(std::string_view word);
    std::optional<std::string> getAgeAsString() const { return WordOf(age); }
    std::string getGenderAsString() const { return gender == male ? "male" : "female"; }

    bool isSwimmingBirdSpecie() const;
    /// Whether the males and the females of the species look different.
    bool IsMaleFemaleBirdSpecie() const;
    const std::string& GetUserItemId() const override { return userBirdId; }

    /// A copy without the card picture and the three flags that belong to the bird on screen.
    std::shared_ptr<BirdData> clone() const;

    std::string userBirdId;
    /// The catalogue id of its kind.
    std::string birdId;
    std::string specie;
    std::string name;
    std::string birthDate;
    int gender = female;
    int level = 1;

    /// Happiness and hunger both fall from `maxValue` to 0.
    float happy = 3;
    float hunger = 3;
    float dirt = 2;
    int maxValue = 100;

    int price = 0;
    int sellPriceCoins = 0;
    int buyPriceFeather = 0;
    int sellPriceFeather = 0;
    int sellExp = 0;

    /// The stage; 0 when the server's word was not recognised.
    int age = 0;
    /// Until the next stage.
    int ageChangeTimeSeconds = 128;
    bool canBreed = true;
    /// The feathers paid for speed-ups of this bird that no sync has reported yet, 0 for a free one; none when there
    /// are none. The next sync carries them in the bird's report, and the server takes them only if that report moves
    /// the bird on: only such a report does.
    std::optional<int> unreportedSpeedUpFeather;
    /// Until it may breed again.
    std::int64_t updateBreedTimeMillis = 0;
    /// When the two countdowns above were last lowered, as Util::GetUnixTimestamp.
    std::int64_t updatedAtMillis = 0;
    std::int64_t breedTimerUpdatedAtMillis = 0;
    /// In milliseconds: the rest after a breeding and the lengths of the two young stages.
    std::int64_t breedPeriod = 0;
    std::int64_t teenPeriod = 0;
    std::int64_t eggPeriod = 0;
    int breedCategory = 0;
    int breedPriceCoins = 0;

    /// The key of its look; the `birdId` when the server names none.
    std::string color;
    /// Texts for Util::HexToColor, one per colour slot.
    std::optional<std::vector<std::string>> colours;
    std::optional<std::vector<std::string>> baseColorsNames;
    int eggType = 0;
    /// Drawn as a skeleton, not from a sprite sheet.
    bool isSpine = true;
    float scale = 0;
    /// Whether its pack comes with the app.
    bool fromEmbed = false;

    bool swimFlag = false;
    /// False while the pack of a newly bred bird is on its way.
    bool isResLaded = true;
    /// Whether a notification may be scheduled for its hatching.
    bool canShowNotification = false;

private:
    void ReadTimers(const Json& json);
    void ReadLook(const Json& json);
};

}  // namespace nestvale
