#include <nlohmann/json.hpp>

#include "server/ChangeOrder.h"
#include "server/Command.h"
#include "server/Outbox.h"
#include "support/core/ClientFixture.h"

namespace nestvale::test {
namespace {

using testing::ElementsAre;

TEST(ChangeOrder, IsReadWithinItsBoundsOrRefusedByName) {
    const std::optional<ChangeOrder> order = ReadChangeOrder(Json::parse(R"({"change": "40", "applied": [7, "12"]})"));
    ASSERT_TRUE(order);
    EXPECT_EQ(order->change, 40);
    EXPECT_THAT(order->applied, ElementsAre(7, 12));
    EXPECT_FALSE(ReadChangeOrder(Json::parse(R"({"money": 1, "change": null})"))) << "as from an older server";
    EXPECT_EQ(ReadChangeOrder(Json::parse(R"({"change": 9007199254740992, "applied": []})"))->change,
              ChangeOrder::LARGEST_CHANGE);

    const Json many = Json(std::vector<int>(ChangeOrder::MOST_LISTED + 1, 3));
    for (const Json& hostile :
         {Json{{"change", 4}}, Json{{"applied", {1}}}, Json{{"change", 4}, {"applied", 1}},
          Json{{"change", -1}, {"applied", Json::array()}},
          Json{{"change", 9007199254740993}, {"applied", Json::array()}},
          Json{{"change", "1e3"}, {"applied", Json::array()}}, Json{{"change", 2.5}, {"applied", Json::array()}},
          Json{{"change", true}, {"applied", Json::array()}}, Json{{"change", 1}, {"applied", {1, 2}}},
          Json{{"change", 100}, {"applied", many}}, Json{{"change", 3}, {"applied", {1, Json::array()}}},
          Json{{"change", 3}, {"applied", {1, "-2"}}}}) {
        EXPECT_THROW(ReadChangeOrder(hostile), std::invalid_argument) << hostile;
    }
    EXPECT_THROW(ReadProfileChange(Json{{"change", "many"}}), std::invalid_argument);
    EXPECT_EQ(ReadProfileChange(Json{{"change", 5}}), 5);
    EXPECT_FALSE(ReadProfileChange(Json::object()));
}

TEST(ChangeOrder, ARequestsNumberIsTheLastRInItsAddress) {
    EXPECT_EQ(RequestNumberOf("t=sync_cage&user_id=5&sig=ab&r=4711&v=120"), 4711);
    EXPECT_EQ(RequestNumberOf("t=sync_cage&user_id=5&sig=ab&r=4711"), 4711);
    EXPECT_EQ(RequestNumberOf("t=x&r=9&sig=ab&r=12&v=1"), 12);
    EXPECT_EQ(RequestNumberOf("t=x&user_id=5&sig=ab&v=1"), 0);
    EXPECT_EQ(RequestNumberOf("t=x&sig=ab&r=&v=1"), 0);
    EXPECT_EQ(RequestNumberOf("t=x&sig=ab&r=12a&v=1"), 0);
}

class MarkAppliedTest : public ClientFixture {
protected:
    static constexpr char ANN[] = "101";

    std::int64_t Journal(std::int64_t request, std::int64_t knownChange, const std::string& player = ANN) {
        OutboxAmounts carries{};
        carries[MONEY_AMOUNT] = 5;
        return outbox.Journal({.player = player,
                               .command = Command::SYNC_CAGE,
                               .method = "POST",
                               .address = "t=sync_cage&user_id=" + player + "&sig=ab&r=" + std::to_string(request),
                               .carries = carries,
                               .knownChange = knownChange},
                              false);
    }

    bool IsApplied(std::int64_t id) const {
        return std::ranges::find(outbox.Entries(), id, &Outbox::Entry::id)->isApplied;
    }

    Outbox outbox;
};

TEST_F(MarkAppliedTest, MarksOnlyWhatAChangeAfterTheComposedOneListsAndKnowsWhenItCannotTell) {
    // The balances of change 20 list the requests of changes 20, 19 and 18.
    const ChangeOrder order{.change = 20, .applied = {300, 200, 100}};
    const struct {
        std::int64_t request, knownChange;
        bool isApplied, canTell;
    } cases[] = {
        {200, 17, true, true},    // applied as change 19
        {400, 17, false, true},   // not yet applied: the list reaches back past the change it was composed after
        {100, 18, false, true},   // change 18 came before it was composed: another game's of the same number
        {300, 19, true, true},    // the newest change
        {400, 20, false, true},   // composed after the newest change
        {400, 16, false, false},  // change 17 may be its, and is not listed
        {100, 10, true, true},    // listed, though the list is not complete
        {0, 17, false, true},     // an address without a number is never listed
    };
    for (const auto& row : cases) {
        outbox = Outbox();
        const std::int64_t id = Journal(row.request, row.knownChange);
        const std::int64_t another = Journal(row.request, 0, "202");
        EXPECT_EQ(MarkApplied(outbox, ANN, order), row.canTell) << row.request << " after " << row.knownChange;
        EXPECT_EQ(IsApplied(id), row.isApplied) << row.request << " after " << row.knownChange;
        EXPECT_FALSE(IsApplied(another)) << "another player's";
        EXPECT_EQ(outbox.Unanswered(ANN)[MONEY_AMOUNT], row.isApplied ? 0 : 5);
    }
}

TEST_F(MarkAppliedTest, BalancesThatCannotTellMarkNothing) {
    // Change 20 lists changes 20 to 18: the first request's, as change 19, and not whether change 17 is the second's.
    const std::int64_t listed = Journal(200, 17);
    Journal(400, 16);
    EXPECT_FALSE(MarkApplied(outbox, ANN, {.change = 20, .applied = {300, 200, 100}}));
    // Balances of change 18, which may be shown next, do not hold the first.
    EXPECT_FALSE(IsApplied(listed));
    EXPECT_EQ(outbox.Unanswered(ANN)[MONEY_AMOUNT], 10);
}

TEST_F(MarkAppliedTest, AMarkHoldsForTheNewerBalancesThatNoLongerListTheRequest) {
    const std::int64_t id = Journal(200, 17);
    EXPECT_TRUE(MarkApplied(outbox, ANN, {.change = 19, .applied = {300, 200}}));
    EXPECT_TRUE(MarkApplied(outbox, ANN, {.change = 90, .applied = {1, 2, 3}}));
    EXPECT_TRUE(IsApplied(id));
    outbox.Settle(id, true);
    EXPECT_EQ(outbox.Unanswered(ANN), OutboxAmounts{});
}

}  // namespace
}  // namespace nestvale::test
