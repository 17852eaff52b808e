#include <nlohmann/json.hpp>

#include "data/ChatItemData.h"
#include "data/ClanData.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "social/ClanChatManager.h"
#include "support/game/ClubSteps.h"
#include "support/game/Journey.h"

namespace nestvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

Json Message(const std::string& timestamp, const std::string& id, const std::string& text) {
    return {{"timestamp", timestamp}, {"type", "message"}, {"message_id", id}, {"message", text}};
}

Json Event(const std::string& timestamp, const std::string& type, Json extra) {
    return {{"timestamp", timestamp}, {"type", type}, {"extra_object", std::move(extra)}};
}

/// A member of "Early Birds" (level 2, 140 experience), whose chat the test writes.
class ClubChat : public Journey {
protected:
    void SetUp() override {
        StartAsPlayer(5);
        Serve({});
        JoinClub(*this, "Early Birds");
    }

    void Serve(const std::vector<Json>& newestFirst) {
        server.Answer("pull_message", Json{{"status", "ok"}, {"messages", newestFirst}}.dump());
    }

    void Receive(const std::vector<Json>& newestFirst) {
        Serve(newestFirst);
        WaitForPoll(*this);
    }

    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& item : ClanChatManager::GetInstance().chatItemDataList) lines.push_back(item->message);
        return lines;
    }

    static ClanData& Club() { return *DataManager::User().clanData; }
};

TEST_F(ClubChat, TheCursorComparesNumbersAndKeepsTheServersSpelling) {
    Receive({Message("1000000000.50", "2", "second"), Message("999999999", "1", "first")});
    Receive({Message("1000000000.5", "3", "same moment")});
    EXPECT_THAT(Lines(), ElementsAre("second", "first"));
    EXPECT_EQ(server.Sent("pull_message").back().params.at("timestamp"), "1000000000.50");

    Receive({Message("1000000000.75", "1", "first again")});
    EXPECT_THAT(Lines(), ElementsAre("first again", "second"));
}

TEST_F(ClubChat, AMalformedEntryHoldsNothingUp) {
    Receive({Event("14", "add_club_exp", {{"exp", "lots"}}), Message("soon", "2", "lost"), Json("noise"),
             Event("12", "join", Json::array()), Message("11", "1", "kept")});
    EXPECT_THAT(Lines(), ElementsAre("kept"));
    EXPECT_EQ(ClanChatManager::GetInstance().lastTimeStamp, "14");
}

TEST_F(ClubChat, ExperienceRaisesTheLevelOnlyAboveItsStart) {
    Tap("Club Button");
    Receive({Event("1", "add_club_exp", {{"exp", "160"}})});
    EXPECT_EQ(Club().clanLevel, 2);
    EXPECT_EQ(Text("Club Page/Exp Bar"), "300/300");

    Receive({Event("2", "add_club_exp", {{"exp", "401"}})});
    EXPECT_THAT(Texts("Club Page/Progress"), testing::IsSupersetOf({"4", "701/1500", "+7%"}));
    EXPECT_THAT(Texts("Club Bar"), ElementsAre("701/1500", "4"));
}

TEST_F(ClubChat, NewsOfTheOwnClubLeavesAnotherClubsPageAlone) {
    FindClub(*this, "Canopy");
    const auto page = Texts("Club Page");
    Receive({Event("2", "add_club_exp", {{"exp", "10"}}),
             Event("1", "join", {{"user_id", 999}, {"name", "Finch"}, {"role", "member"}})});
    EXPECT_EQ(Texts("Club Page"), page);

    Tap("My Club Tab");
    EXPECT_THAT(Texts("Club Page"), testing::IsSupersetOf({"Finch", "150/300"}));
}

TEST_F(ClubChat, NoPollGoesOutBeforeTheHistoryIsThere) {
    server.Answer("pull_message", R"({"status": "busy"})");
    Reopen();
    Serve({Message("2", "1", "old"), Event("1", "add_club_exp", {{"exp", "25"}})});
    WaitForPoll(*this);
    WaitForPoll(*this);
    EXPECT_THAT(Lines(), ElementsAre("old"));
    EXPECT_EQ(Club().clanExp, 140) << "the history does not act";
    EXPECT_FALSE(IsVisible("Chat Badge")) << "it is older than the last visit";

    server.Behave("pull_message");
    server.HoldAnswer("pull_message");
    server.ForgetExchanges();
    ClanChatManager::GetInstance().Restart();
    WaitForPoll(*this);
    EXPECT_THAT(server.Sent("pull_message"), SizeIs(1));
    server.Behave("pull_message");
    Settle();
    EXPECT_THAT(Lines(), SizeIs(3));
}

TEST_F(ClubChat, AnAnswerForAClubThatWasLeftIsDropped) {
    server.HoldAnswer("send_message");
    ClanChatManager::GetInstance().SendChatMessage("Goodbye", ChatItemData::TYPE_MESSAGE);
    Tap("Club Button");
    Tap("Club Page/Leave");
    Tap("Alert Dialog/Ok");
    CreateClub(*this, "Late Larks");
    server.Behave("send_message");
    Settle();
    EXPECT_EQ(Club().name, "Late Larks");
    EXPECT_THAT(Lines(), IsEmpty());
}

}  // namespace
}  // namespace nestvale::test
