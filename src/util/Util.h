#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/Constants.h"
#include "util/Files.h"
#include "util/Json.h"
#include "util/Text.h"

namespace nestvale {

struct Color;

/// Small operations that the whole game shares. Those on JSON, texts and files have headers of their own, which this
/// one includes.
namespace Util {

/// Identifies the player to the crash reporter.
struct UserMainProperties {
    std::string id;
    std::string level;
    std::string name;
};

std::map<std::string, std::string> GetUserAdditionalPropertiesDictionary(const UserMainProperties& userProperties);

/// The digest as 32 lower-case hex digits.
std::string Md5(std::string_view input);

/// "0xRRGGBB", or "RRGGBBAA" without the prefix. Throws for anything else.
Color HexToColor(std::string_view hex);

/// Now on the player's wall clock, in milliseconds since 1970. Comparable only with other values of this function.
std::int64_t GetUnixTimestamp();
/// The two largest units, each followed by a space: "1h 2m ".
std::string convertTimeInSecondsToString(std::int64_t num);

/// The enciphered identifier that the server knows this device by.
std::optional<std::string> getDeviceId();
/// The desktop has one identifier, which stands in for both of a phone's.
std::optional<std::string> getDeviceUniqueIdentifier();
inline constexpr auto getAndroidId = getDeviceUniqueIdentifier;

/// In inches.
float GetScreenDiagonal();
/// Chooses the art size class for this device: sets Global::SIZE, sizeString and pixelsToUnits.
void ComputeSize();
void ComputeSize(int width, int height, int memoryMegabytes);

/// A balance and an amount, stopped at the limits of the type rather than overflowing.
template <std::integral Number>
constexpr Number AddClamped(Number balance, Number amount) {
    Number sum{};
    if (!__builtin_add_overflow(balance, amount, &sum)) return sum;
    return amount < 0 ? std::numeric_limits<Number>::min() : std::numeric_limits<Number>::max();
}
template <std::integral Number>
constexpr Number SubtractClamped(Number balance, Number amount) {
    Number difference{};
    if (!__builtin_sub_overflow(balance, amount, &difference)) return difference;
    return amount > 0 ? std::numeric_limits<Number>::min() : std::numeric_limits<Number>::max();
}

/// The club experience that a breeding earns.
int getClubExp(int birdExp);
/// Feathers to end a wait at once. `updateTime` is in milliseconds unless `bySecondsFlag` is set.
int CalculateInstantGrowFeather(float updateTime, bool bySecondsFlag);

std::string GetRandomMaleName();
std::string GetRandomFemaleName();
/// Ten of the colours at random; none repeats before all have been drawn. Throws for an empty list.
std::vector<std::string> ShuffleBirdColors(const std::vector<std::string>& colors);

void ShowToastMassage(const std::string& toastStr, const Color& color, float time);
/// A white toast.
void ShowToastMassage(const std::string& toastStr, float time = Constants::TOAST_TIME);
/// Lets "+" and that many feathers fly up from the middle of the aviary.
void AnimateMoney(const std::string& price);

inline std::string getConfigVersion() {
    return Constants::CONFIG_VERSION;
}

inline std::string getAppVersion() {
    return Constants::APP_VERSION;
}

}  // namespace Util
}  // namespace nestvale
