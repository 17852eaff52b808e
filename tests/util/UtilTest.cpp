/*
 * Checks the game's helper calculations at the points where their results change: durations,
 * clamped sums, art size, prices, experience and colours. Several depend on shared state, namely
 * the signed-in user and the values in Global, so the tests that need a user sign in first.
 */
#include <limits>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Color.h"
#include "support/core/DataFixture.h"
#include "util/Global.h"
#include "util/Util.h"

namespace nestvale {
namespace {

using UtilTest = test::DataFixture;

TEST_F(UtilTest, DurationsShowTheTwoLargestNeighbouringUnits) {
    // Only a unit directly below the largest is shown: 3605 seconds are 1 hour, 0 minutes and 5
    // seconds, so the seconds are left out. In a negative duration each part carries the sign.
    const std::pair<int, const char*> cases[] = {{0, "0s "},     {59, "59s "},      {60, "1m "},
                                                 {65, "1m 5s "}, {3605, "1h "},     {86399, "23h 59m "},
                                                 {86460, "1d "}, {90061, "1d 1h "}, {-3700, "-1h -1m "}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Util::convertTimeInSecondsToString(seconds), text);
}

TEST_F(UtilTest, SumsOfAmountsStopAtTheLimits) {
    using Int = std::numeric_limits<int>;
    // A balance, an amount, their clamped sum and difference.
    const std::tuple<int, int, int, int> cases[] = {{5, 3, 8, 2},
                                                    {Int::max(), 1, Int::max(), Int::max() - 1},
                                                    {Int::min(), -1, Int::min(), Int::min() + 1},
                                                    {Int::min(), 1, Int::min() + 1, Int::min()},
                                                    {-1, Int::min(), Int::min(), Int::max()},
                                                    {0, Int::min(), Int::min(), Int::max()}};
    for (const auto& [balance, amount, sum, difference] : cases) {
        EXPECT_EQ(Util::AddClamped(balance, amount), sum) << balance << " + " << amount;
        // Subtracting must not negate the amount first, since the smallest int has no positive
        // counterpart. -1 minus it is exactly the largest int; 0 minus it would be one more and is
        // clamped.
        EXPECT_EQ(Util::SubtractClamped(balance, amount), difference) << balance << " - " << amount;
    }
}

TEST_F(UtilTest, TheArtSizeFollowsScreenAndMemory) {
    // Orientation does not matter: 854 x 480 is low, as 480 x 800 is. With 480 on the short side,
    // the change comes above 854 and by 900. Little memory makes even a large screen low.
    const std::tuple<int, int, int, const char*> cases[] = {{480, 800, 2048, "low"},    {854, 480, 2048, "low"},
                                                            {240, 320, 2048, "low"},    {1920, 1080, 512, "low"},
                                                            {480, 900, 2048, "medium"}, {1280, 720, 2048, "medium"}};
    for (const auto& [width, height, memory, size] : cases) {
        Util::ComputeSize(width, height, memory);
        // ComputeSize leaves its result in Global, so each check must follow its own call.
        EXPECT_EQ(Global::sizeString, size) << width << " x " << height;
    }
    EXPECT_LT(Global::SCREEN_DIAGONAL(), Constants::MINI_TABLET_DIAGONAL);
}

TEST_F(UtilTest, ASpeedUpCostsAFeatherPerStartedHour) {
    SignIn();
    // Five minutes are free, and one millisecond more costs a feather. A hundred hours cost 8, so
    // the hourly rate does not go on without end. All these values are exact as floats.
    const std::pair<float, int> cases[] = {
        {300'000, 0}, {300'001, 1}, {3'600'000, 1}, {3'600'001, 2}, {360'000'000, 8}};
    for (const auto& [millis, price] : cases)
        EXPECT_EQ(Util::CalculateInstantGrowFeather(millis, false), price) << millis;
    // With true the time is in seconds: 7200 are two hours, whereas as milliseconds they would be
    // free.
    EXPECT_EQ(Util::CalculateInstantGrowFeather(7200, true), 2);
}

TEST_F(UtilTest, ClubExperienceRoundsHalfToEvenAndShrinksAtTheTopLevel) {
    UserData& user = SignIn();
    // A rate of 3.5 fits both values: 3.5 goes up to 4, but 10.5 goes down to 10, the even
    // neighbour.
    EXPECT_EQ(Util::getClubExp(1), 4);
    EXPECT_EQ(Util::getClubExp(3), 10);
    // The reference leads to the user that Util reads, so this takes effect without a further
    // call.
    user.level = Constants::CLUB_EXP_MAX_LEVEL;
    EXPECT_EQ(Util::getClubExp(1), 2);
}

TEST_F(UtilTest, ColoursReadWithAndWithoutAlpha) {
    // Both accepted forms have eight characters: "0x" with six digits, or eight digits without it,
    // the last two being alpha. Six bare digits are refused.
    EXPECT_EQ(Util::HexToColor("0xFF0000"), Color::FromBytes(255, 0, 0));
    EXPECT_EQ(Util::HexToColor("00ff0080"), Color::FromBytes(0, 255, 0, 128));
    for (const char* broken : {"00FF00", "0xFF00", "0xGG0000", ""})
        EXPECT_ANY_THROW(Util::HexToColor(broken)) << broken;
}

TEST_F(UtilTest, ShuffledColoursRepeatOnlyAfterAllWereDrawn) {
    const std::vector<std::string> drawn = Util::ShuffleBirdColors({"a", "b", "c"});
    // Must stop the test on failure, because the iterators below reach up to the ninth element.
    ASSERT_EQ(drawn.size(), 10u);
    // Ten draws from three colours make three full rounds, and each must hold all three.
    for (const int start : {0, 3, 6}) EXPECT_EQ(std::set(drawn.begin() + start, drawn.begin() + start + 3).size(), 3u);
    EXPECT_ANY_THROW(Util::ShuffleBirdColors({}));
}

}  // namespace
}  // namespace nestvale
