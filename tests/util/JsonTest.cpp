/*
 * Covers the reading of loosely typed JSON fields, and the text helpers for addresses and
 * placeholders. The Json tests share FIELDS, whose keys name the peculiarity of each value. Three
 * outcomes are told apart: a value that converts, a default for a missing or null field, and an
 * exception for a value that is there but does not fit.
 */
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "util/Json.h"
#include "util/Text.h"

namespace nestvale {
namespace {

using namespace Util;

const Json FIELDS = Json::parse(R"({"quoted": "12", "padded": " +12 ", "whole": 12.0, "half": 7.5, "junk": "12abc",
    "empty": "", "signs": "+-1", "yes": true, "shout": " TRUE", "one": 1, "null": null, "big": 5000000000, "list": [1]})");

TEST(Json, ReadsAValueThroughItsText) {
    for (const char* key : {"quoted", "padded", "whole"}) EXPECT_EQ(OptInt(FIELDS, key, 0), 12) << key;
    EXPECT_EQ(OptLong(FIELDS, "big", 0), 5'000'000'000);
    EXPECT_EQ(OptString(FIELDS, "yes", ""), "True");
    EXPECT_EQ(OptString(FIELDS, "half", ""), "7.5");
    EXPECT_TRUE(OptBool(FIELDS, "shout", false));
    EXPECT_TRUE(OptBool(FIELDS, "yes", false));
}

TEST(Json, GivesTheDefaultOnlyForAMissingKeyOrNull) {
    for (const char* key : {"absent", "null"}) {
        EXPECT_EQ(OptInt(FIELDS, key, 4), 4);
        EXPECT_EQ(OptString(FIELDS, key), std::nullopt);
        EXPECT_THROW(GetString(FIELDS, key), std::invalid_argument);
    }
    // A value that is present but unusable must not pass for a missing one, so the default 4 is
    // not given. The message has to name the key.
    for (const char* key : {"half", "junk", "empty", "signs", "yes", "big", "list"}) {
        EXPECT_THAT([&] { OptInt(FIELDS, key, 4); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(key)));
    }
    EXPECT_THROW(OptBool(FIELDS, "one", false), std::invalid_argument);
    // A null document is no object, so looking for a key in it fails instead of giving the
    // default.
    EXPECT_THROW(OptInt(Json(), "one", 0), std::invalid_argument);
    EXPECT_THROW(OptObject(FIELDS, "list"), std::invalid_argument);
    EXPECT_THROW(ParseFloat("nan"), std::invalid_argument);
}

TEST(Json, AClampedNumberStopsAtItsLimitButRefusesAnythingElse) {
    EXPECT_EQ(GetClampedInt(FIELDS, "padded"), 12);
    EXPECT_EQ(GetClampedInt(FIELDS, "big"), std::numeric_limits<int>::max());
    // One below the smallest int, so it stops at that limit.
    EXPECT_EQ(GetClampedInt(Json{{"low", "-2147483649"}}, "low"), std::numeric_limits<int>::min());
    // Twenty nines overflow even 64 bits, so the text cannot simply be read as a long and then
    // clamped.
    EXPECT_EQ(GetClampedLong(Json{{"huge", " +99999999999999999999"}}, "huge"),
              std::numeric_limits<std::int64_t>::max());
    for (const char* key : {"half", "junk", "empty", "signs", "yes", "list", "null"}) {
        EXPECT_THAT([&] { GetClampedInt(FIELDS, key); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(key)));
    }
    // The number overflows before the stray letter comes, but clamping must not hide that the text
    // is no number.
    EXPECT_THROW(GetClampedLong(Json{{"digits", "-99999999999999999999x"}}, "digits"), std::invalid_argument);
}

TEST(Text, EscapesForAnAddressAndBack) {
    EXPECT_EQ(UrlEncode("a b+c~é&"), "a+b%2Bc~%C3%A9%26");
    EXPECT_EQ(URLDecode("a+b%2bc~%C3%A9%26"), "a b+c~é&");
    // The last one guards against a number parser that would take the minus sign as part of the
    // two hex digits.
    for (const char* broken : {"100%", "%4", "%zz", "%-1"}) {
        EXPECT_THROW(URLDecode(broken), std::invalid_argument) << broken;
        EXPECT_EQ(URLDecodeOrKeep(broken), broken);
    }
}

TEST(Text, SubstitutesOnceAndLeavesOtherBracesAlone) {
    // The text put in for {1} is itself "{0}" and stays so, because inserted text is not searched
    // again. {2} has no argument and is kept.
    EXPECT_EQ(Substitute("{1} has {0} {2} {x} {", 3, "{0}"), "{0} has 3 {2} {x} {");
}

}  // namespace
}  // namespace nestvale
