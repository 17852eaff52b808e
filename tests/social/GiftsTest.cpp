#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/ConfigData.h"
#include "screens/social/GiftItem.h"
#include "social/GiftDraw.h"

namespace nestvale::test {
namespace {

using testing::Pair;
using testing::UnorderedElementsAre;

ConfigData GiftConfig() {
    ConfigData config;
    config.giftsProbability = {50, 30, 15, 5};
    config.easterBirds = config.easterItems = config.giftCoins = config.giftFeathers = std::vector{7};
    return config;
}

TEST(GiftDraw, TheFirstKindGainsOneRollFromTheLast) {
    const ConfigData config = GiftConfig();
    std::map<std::string, int> drawn;
    for (int roll = 0; roll < 100; ++roll) ++drawn[GiftDraw::Draw(config, roll).value().type];
    EXPECT_THAT(drawn, UnorderedElementsAre(Pair("bird", 51), Pair("item", 30), Pair("coin", 15), Pair("feather", 4)));
}

TEST(GiftDraw, FallsBackToTheFirstKindWithGoods) {
    ConfigData config = GiftConfig();
    config.easterBirds->clear();
    config.easterItems.reset();
    EXPECT_EQ(GiftDraw::Draw(config, 0).value().type, "coin");

    config.giftsProbability = {};
    EXPECT_EQ(GiftDraw::Draw(config).value().type, "coin");

    config.giftCoins = config.giftFeathers = std::nullopt;
    EXPECT_FALSE(GiftDraw::Draw(config));
}

TEST(GiftItem, TheWaitLeavesOutOnlyLeadingZeros) {
    EXPECT_EQ(GiftItem::FormatClaimTime(3605), "1h 0m 5s ");
    EXPECT_EQ(GiftItem::FormatClaimTime(299), "4m 59s ");
    EXPECT_EQ(GiftItem::FormatClaimTime(59), "59s");
    EXPECT_EQ(GiftItem::FormatClaimTime(0), "");
}

}  // namespace
}  // namespace nestvale::test
