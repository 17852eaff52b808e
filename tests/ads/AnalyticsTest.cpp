/*
 * Checks the limits on two outputs: the parameters that an analytics host receives and the journal
 * on disk.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "ads/AnalyticsHostManager.h"
#include "platform/Journal.h"
#include "support/TempDataFolder.h"

namespace nestvale {
namespace {

using enum AnalyticsParameterData::Priority;

TEST(HostAnalytics, KeepsTheTenThatMatterMostAndAddsUpNamesakes) {
    AnalyticsBaseManager::ParameterList parameters = {{"least", 1, THIRD_PRIORITY},
                                                      {"sum", 2, SECOND_PRIORITY},
                                                      {"sum", 3, FIRST_PRIORITY},
                                                      {"word", std::string("one"), FIRST_PRIORITY},
                                                      {"word", 2, FIRST_PRIORITY}};
    // Five entries and six fillers make eleven, one over the limit. They have only nine distinct
    // names, so the loss of "least" shows that the cut comes before namesakes are merged.
    for (int filler = 0; filler < 6; ++filler) parameters.emplace_back(std::to_string(filler), 0.5f, FIRST_PRIORITY);

    const auto values = AnalyticsHostManager::CreateHostParametrs(parameters);
    // 2 + 3 gives "5", while a number cannot be added to a word, so "one" stands.
    EXPECT_THAT(values, testing::IsSupersetOf(
                            {testing::Pair("sum", "5"), testing::Pair("word", "one"), testing::Pair("5", "0.5")}));
    EXPECT_FALSE(values.contains("least"));
}

TEST(Journal, StaysBoundedAndTakesAnyBytes) {
    const test::TempDataFolder folder;
    std::string text(10'000, 'x');
    // This byte occurs in no valid UTF-8 text.
    text.push_back('\xff');
    for (int entry = 0; entry < 100; ++entry) Journal::Append("test", {{"text", text}});

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(Journal::GetPath("test").parent_path()))
        bytes += file.file_size();
    // The 100 entries carry 1,000,100 bytes of text. What stays must exceed one limit, yet keep
    // below two limits and 40,004 bytes of slack.
    EXPECT_GT(bytes, Journal::MAX_BYTES);
    EXPECT_LT(bytes, 2 * (Journal::MAX_BYTES + 2 * text.size()));
}

}  // namespace
}  // namespace nestvale
