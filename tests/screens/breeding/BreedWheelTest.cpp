/*
 * Tests the breeding wheel on its own, without a game or a server. TablesOf builds the odds,
 * boosts and prices that a wheel is made from, and Bands turns its segments into a string that can
 * be compared at a glance. The tests then spin it to check the layout, the widening of the
 * coloured band and the odds.
 */
#include <map>

#include <gtest/gtest.h>

#include "data/ConfigData.h"
#include "engine/Random.h"
#include "screens/breeding/BreedWheel.h"

namespace nestvale {
namespace {

using Result = BreedWheel::EggColorMode;

BreedWheel::Tables TablesOf(float special, float colored, std::vector<int> boosts = {0},
                            std::vector<int> prices = {0}) {
    BreedProbability probability;
    probability.specialProb = special;
    probability.eggColoredProb1 = colored;
    return {probability, std::move(boosts), std::move(prices)};
}

/// A letter for each segment, from segment 0.
std::string Bands(const BreedWheel& wheel) {
    std::string letters;
    // The letters are indexed by the value of the enum, so they must stay in the order in which
    // Segment declares its members.
    for (const BreedWheel::Segment segment : wheel.GetSegments()) letters += "Sbc23p"[static_cast<int>(segment)];
    return letters;
}

// A wheel has 20 segments of 5% each, and a started segment counts whole: 12% takes three and 3%
// takes one. The special band begins at segment 0; without it, another band takes that place.
TEST(BreedWheel, LaysOutItsBands) {
    EXPECT_EQ(Bands({1, TablesOf(0, 12), true, 0}), "cpppppppppppppppppcc");
    EXPECT_EQ(Bands({1, TablesOf(3, 20), true, 0}), "Spppppppppppppppcccc");
    EXPECT_EQ(Bands({1, TablesOf(10, 20), true, 3}), "SpppppppppppppccccbS");
    EXPECT_EQ(Bands({1, TablesOf(10, 20), false, 3}), "bpppppppppppppppcccc");
    EXPECT_EQ(Bands({2, TablesOf(0, 20), true, 3}), "cppppppppppppppppccc") << "a club helps on the first wheel only";

    BreedWheel::Tables manyColors = TablesOf(5, 25);
    manyColors.probability.eggColoredProb2 = 10;
    manyColors.probability.eggColoredProb3 = 5;
    EXPECT_EQ(Bands({1, manyColors, true, 0}), "S223pppppppppppccccc");
}

TEST(BreedWheel, WidensUntilItsListEndsAndRepeatsTheLastPrice) {
    BreedWheel wheel(1, TablesOf(5, 25, {0, 10, 20}, {0, 5, 10}), true, 0);
    struct AfterSpin {
        int coloredCount;
        std::optional<int> nextBoost;
        int nextPrice;
    };
    EXPECT_EQ(wheel.GetSpinPrice(), 0);
    // Boosts add up, and each is applied by its own spin. The coloured 25% is 5 segments; the
    // boost of 0 leaves it, 10 makes it 7 and 20 makes it 11. The fourth spin finds no boost left
    // and changes nothing.
    for (const AfterSpin& expected : {AfterSpin{5, 10, 5}, {7, 20, 10}, {11, {}, 10}, {11, {}, 10}}) {
        wheel.SpinOnce(false);
        EXPECT_EQ(wheel.GetColoredCount(), expected.coloredCount);
        EXPECT_EQ(wheel.GetNextBoost(), expected.nextBoost);
        EXPECT_EQ(wheel.GetSpinPrice(), expected.nextPrice);
    }
    EXPECT_EQ(Bands(wheel), "Sppppppppccccccccccc");
}

TEST(BreedWheel, TakesNoMoreParentSegmentsThanThereAre) {
    // One special and 14 coloured segments leave 5 for the parent. The first boost takes one of
    // them; the second asks for ten and gets the four that are left.
    BreedWheel wheel(1, TablesOf(5, 70, {5, 50}), true, 0);
    ASSERT_EQ(wheel.GetParentCount(), 5);
    for (int i = 0; i < 3; ++i) wheel.SpinOnce(false);
    EXPECT_EQ(wheel.GetParentCount(), 0);
    EXPECT_EQ(Bands(wheel), "Sccccccccccccccccccc");
}

TEST(BreedWheel, TheArrowRestsInTheBandOfTheResultAtTheOddsOfTheTables) {
    struct Case {
        int id;
        float special, colored;
        int clubBoost;
        int earlierSpins;
        // The roll is a whole percent and the coloured band includes its upper bound, which adds one unless the
        // sum of the two floats falls just short of it.
        double expectedColored;
    };
    constexpr int SPINS = 20000;
    // The fixed seed makes each run draw the same rolls, so the tolerances below cannot fail now
    // and then by chance.
    Random::Seed(7);
    // The measured spin applies its own boost too. After two earlier spins the second row stands
    // at 25 + 0 + 5 + 10 = 40, and the upper bound makes it 41. On wheel 2 the club boost of 4
    // adds nothing.
    for (const Case& c : {Case{1, 5, 45, 0, 0, 46},
                          {1, 5, 25, 0, 2, 41},
                          {1, 5, 25, 1, 0, 27},
                          {1, 3, 12, 0, 0, 12},
                          {1, 9, 31, 0, 0, 32},
                          {2, 0, 35, 4, 0, 36},
                          {3, 0, 30, 0, 1, 36},
                          {4, 0, 20, 0, 0, 21}}) {
        SCOPED_TRACE(testing::Message() << "wheel " << c.id << ", " << c.special << "% and " << c.colored << "%");
        BreedWheel start(c.id, TablesOf(c.special, c.colored, {0, 5, 10}), true, c.clubBoost);
        for (int i = 0; i < c.earlierSpins; ++i) start.SpinOnce(false);

        std::map<Result, double> percent;
        for (int i = 0; i < SPINS; ++i) {
            // A spin widens the coloured band, so each one starts from a fresh copy to keep the
            // odds the same.
            BreedWheel wheel = start;
            const BreedWheel::Spin spin = wheel.SpinOnce(false);
            // The whole turns are added to show that only the fraction of a turn decides the
            // segment.
            ASSERT_EQ(wheel.ResultAt(BreedWheel::SegmentAt(static_cast<float>(spin.fullTurns) + spin.stop)),
                      spin.result);
            percent[spin.result] += 100.0 / SPINS;
        }
        EXPECT_NEAR(percent[Result::special], c.special, 0.5);
        EXPECT_NEAR(percent[Result::coloredOne], c.expectedColored, 0.8);
    }
}

TEST(BreedWheel, ALuckySpinNeverGivesTheParentKind) {
    BreedWheel wheel(1, TablesOf(5, 10), true, 0);
    // The parent would hold 17 of the 20 segments here, so 500 spins without luck could hardly
    // miss it.
    for (int i = 0; i < 500; ++i) ASSERT_NE(wheel.SpinOnce(true).result, Result::parent);
}

TEST(BreedWheel, FindsOnlyCompleteTables) {
    ConfigData config;
    // Wheel 3 is looked up under 2. All three tables have an entry at first, but an empty list of
    // boosts counts as missing.
    config.breedProbabilitiesByType[2][1] = {};
    config.breedSpinPricesByType[2][1] = {0};
    config.respinExpandPercentsByType[2][1] = {};
    EXPECT_FALSE(BreedWheel::FindTables(config, 3, 1));

    config.respinExpandPercentsByType[2][1] = {5};
    EXPECT_TRUE(BreedWheel::FindTables(config, 3, 1));
    EXPECT_FALSE(BreedWheel::FindTables(config, 3, 2));
    EXPECT_FALSE(BreedWheel::FindTables(config, 1, 1));
    EXPECT_FALSE(BreedWheel::FindTables(config, 5, 1));
}

}  // namespace
}  // namespace nestvale
