/*
 * Works out small answers for the game: how a wait reads and what it costs in feathers, which art
 * size fits the device, which names and colours to draw. Settings and the player's level come from
 * DataManager, chance from Random, and unit texts and effects from Services. The functions here
 * keep no state of their own, but ComputeSize writes three values in Global that belong together.
 */
#include "util/Util.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "data/DataManager.h"
#include "engine/Clock.h"
#include "engine/Color.h"
#include "engine/Device.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "util/Global.h"
#include "util/MCrypt.h"
#include "util/MD5Crypt.h"
#include "util/services/Services.h"

namespace nestvale {

namespace {

constexpr std::int64_t MINUTE_SECONDS = 60;
constexpr std::int64_t HOUR_SECONDS = 60 * MINUTE_SECONDS;
constexpr std::int64_t DAY_SECONDS = 24 * HOUR_SECONDS;

constexpr int MAX_SPEED_UP_FEATHERS = 8;
constexpr std::size_t SHUFFLED_COLORS = 10;

// The order matters: ChooseSize unpacks the low size first, and ComputeSize takes the last entry
// for the medium one.
constexpr std::array<Global::ArtSize, 2> SUPPORTED_SIZES = {{{320, 480}, {480, 800}}};
constexpr int SMALL_MEMORY_MEGABYTES = 512;
constexpr float ART_PIXELS_PER_UNIT = 200;

// Expects the short side first. A 720 by 1280 screen gets the medium art with 1024 megabytes but
// the low art with 512, since the memory limit itself counts as small.
Global::ArtSize ChooseSize(Global::ArtSize screen, int memoryMegabytes) {
    const auto [low, medium] = SUPPORTED_SIZES;
    // A screen of just the medium size gets the low art, and so does its slightly longer sibling.
    const bool isJustMedium = screen == medium || screen == Global::ArtSize{480, 854};
    if (isJustMedium || screen.shortSide < medium.shortSide || memoryMegabytes <= SMALL_MEMORY_MEGABYTES) return low;
    return medium;
}

}  // namespace

// Only the level is passed on, and an empty level gives an empty map rather than an empty entry.
std::map<std::string, std::string> Util::GetUserAdditionalPropertiesDictionary(
    const UserMainProperties& userProperties) {
    if (userProperties.level.empty()) return {};
    return {{"level", userProperties.level}};
}

std::string Util::Md5(std::string_view input) {
    return ByteArrayToHexString(MD5Crypt().Hash(input));
}

Color Util::HexToColor(std::string_view hex) {
    // The prefix decides the layout: "0xFF8000" is 255, 128, 0 with full alpha, while "FF800080"
    // takes its alpha, 128, from the last pair.
    const bool isOpaque = hex.starts_with("0x");
    const Bytes bytes = HexStringToByte(isOpaque ? hex.substr(2, 6) : hex.substr(0, 8));
    if (bytes.size() < (isOpaque ? 3 : 4)) throw std::invalid_argument("\"" + std::string(hex) + "\" is not a colour");
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], isOpaque ? 255 : bytes[3]);
}

std::int64_t Util::GetUnixTimestamp() {
    return Clock::Current()->LocalMilliseconds();
}

// Zero parts vanish and smaller units are cut off, not rounded. 3725 seconds give 1 hour, 2
// minutes and 5 seconds, of which the hour and the minutes are shown; 86460 seconds show as one
// day alone, because the hours are zero and the minute is not considered.
std::string Util::convertTimeInSecondsToString(std::int64_t num) {
    const std::shared_ptr<Texts> texts = Services::GetTexts();
    const auto part = [&](std::int64_t count, UiText unit) {
        return count == 0 ? "" : std::to_string(count) + texts->Get(unit) + " ";
    };
    const std::string days = part(num / DAY_SECONDS, UiText::day);
    const std::string hours = part(num % DAY_SECONDS / HOUR_SECONDS, UiText::hour);
    const std::string minutes = part(num % HOUR_SECONDS / MINUTE_SECONDS, UiText::minute);
    const std::string seconds = part(num % MINUTE_SECONDS, UiText::second);
    if (!days.empty()) return days + hours;
    if (!hours.empty()) return hours + minutes;
    return num == 0 ? "0" + texts->Get(UiText::second) + " " : minutes + seconds;
}

std::optional<std::string> Util::getDeviceId() {
    const std::optional<std::string> id = getDeviceUniqueIdentifier();
    if (!id) return std::nullopt;
    return ByteArrayToHexString(MCrypt::getInstance().Encrypt(*id));
}

std::optional<std::string> Util::getDeviceUniqueIdentifier() {
    if (!Device::HasDataFolder()) return std::nullopt;
    return Device::GetId();
}

float Util::GetScreenDiagonal() {
    return std::hypot(Screen::WIDTH / Screen::DPI, Screen::HEIGHT / Screen::DPI);
}

void Util::ComputeSize() {
    ComputeSize(Screen::WIDTH, Screen::HEIGHT, Device::GetMemoryMegabytes());
}

void Util::ComputeSize(int width, int height, int memoryMegabytes) {
    // Sorting the sides makes the result the same in portrait and landscape.
    Global::SIZE = ChooseSize({std::min(width, height), std::max(width, height)}, memoryMegabytes);
    Global::sizeString = Global::SIZE == SUPPORTED_SIZES.back() ? "medium" : "low";
    Global::pixelsToUnits = ART_PIXELS_PER_UNIT;
}

// The player's own share is added only below the level limit. If the two factors multiply to 0.5,
// 5 points give 2.5 + 5 = 7.5, rounded to 8, below the limit, and 2.5, rounded to 2, from it on.
int Util::getClubExp(int birdExp) {
    const auto own = static_cast<float>(birdExp);
    const float share = DataManager::Config().clubExpCoefficient * own * Constants::CLUB_EXP_ADMIN;
    // lrint takes a half to the even neighbour.
    return static_cast<int>(
        std::lrint(DataManager::User().level < Constants::CLUB_EXP_MAX_LEVEL ? share + own : share));
}

int Util::CalculateInstantGrowFeather(float updateTime, bool bySecondsFlag) {
    const float seconds = bySecondsFlag ? updateTime : updateTime / 1000;
    if (seconds / MINUTE_SECONDS <= static_cast<float>(DataManager::Config().freeSpeedupTime)) return 0;
    // Adding 1 and cutting the fraction off below charges each started hour: 5400 seconds give 1.5
    // + 1 = 2.5, so 2 feathers, and exactly 7200 seconds also give 2. Ten hours stop at the
    // maximum of 8.
    const float startedHours = seconds / HOUR_SECONDS + (std::fmod(seconds, HOUR_SECONDS) == 0 ? 0.0f : 1.0f);
    return static_cast<int>(std::min<float>(startedHours, MAX_SPEED_UP_FEATHERS));
}

std::string Util::GetRandomMaleName() {
    return std::string(Random::Pick(Constants::MALE_PARROT_NAMES));
}

std::string Util::GetRandomFemaleName() {
    return std::string(Random::Pick(Constants::FEMALE_PARROT_NAMES));
}

std::vector<std::string> Util::ShuffleBirdColors(const std::vector<std::string>& colors) {
    std::vector<std::string> drawn;
    std::vector<std::string> pool;
    while (drawn.size() < SHUFFLED_COLORS) {
        // Refilled only when empty. Four colours are thus drawn in two full rounds and two draws
        // of a third, and the same colour can come twice in a row where rounds meet.
        if (pool.empty()) pool = colors;
        const auto picked = pool.begin() + static_cast<std::ptrdiff_t>(Random::Index(pool.size()));
        // Copied before the erase, which invalidates the iterator.
        drawn.push_back(*picked);
        pool.erase(picked);
    }
    return drawn;
}

void Util::ShowToastMassage(const std::string& toastStr, const Color& color, float time) {
    Services::GetEffects()->ShowToast(toastStr, color, time);
}

void Util::ShowToastMassage(const std::string& toastStr, float time) {
    ShowToastMassage(toastStr, Color::WHITE, time);
}

// Shows the feather effect despite the name; the price is text, so "5" appears as "+5".
void Util::AnimateMoney(const std::string& price) {
    Services::GetEffects()->ShowFeatherReward("+" + price);
}

}  // namespace nestvale
