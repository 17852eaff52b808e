/*
 * Checks clubs, chat, invitations, neighbours, gifts and linked accounts by letting several
 * clients send commands to one test server. The club tests start from a club with an owner and a
 * member, and follow how each command changes what the others may do or see. The friends tests
 * start from the plain server. Steps build on the ones before them, so moving a line within a test
 * can change a later answer.
 */
#include "backend/TestServer.h"

namespace backend::test {
namespace {

/// Ann owns an open club that Bob has joined; Cid is outside it.
class ClubTest : public ServerTest {
protected:
    // Members are initialized before this body runs, so cid is registered already, and Settings
    // sends a club id of 0 until the new id is stored.
    ClubTest() {
        club = ann.Send("add_clan", Settings(1, 1)).at("clan_data").at("id");
        EXPECT_EQ(Join(bob), "ok");
    }

    // Serves both to found the club and to edit it. Type 1 lets players join freely and type 2
    // needs an invitation.
    Json Settings(int type, int level) const {
        return {{"clan_id", club},      {"name", "Tea & Seeds"},    {"icon", "flag-2"},
                {"clan_type_id", type}, {"required_rating", level}, {"owner_id", ann.id}};
    }
    std::string Join(const Client& client) const { return client.Status("join_clan", {{"clan_id", club}}); }
    // Claims the owner's role whoever sends it, so a refusal shows that the server went by the
    // role it stored. Expelling goes the same way, with "kick" or "ban" as the role.
    std::string SetRole(const Client& actor, const Client& target, const char* role) const {
        return actor.Status("set_role_in_clan", {{"clan_id", club},
                                                 {"owner_user_id", ann.id},
                                                 {"sender_role", "owner"},
                                                 {"choosen_user_id", target.id},
                                                 {"role", role},
                                                 {"last_timestamp", 0}});
    }
    // The answer holds the messages newer than the cursor; 0 asks from the beginning.
    Json Say(const Client& client, const char* text, const Json& cursor = 0, const char* type = "message") const {
        return client.Send("send_message",
                           {{"clan_id", club}, {"message_type", type}, {"message", text}, {"last_timestamp", cursor}});
    }
    Json Pull(const Client& client) const { return client.Send("pull_message", {{"clan_id", club}, {"timestamp", 0}}); }

    Id club = 0;
    Client cid = Client::Register(server->Port(), "cc03");
};

TEST_F(ClubTest, ChatIsNewestFirstWithRisingTimesAndEncodedNames) {
    ann.Send("rename_user_name", {{"update_name", "Ann B"}});
    // Bob's newest message time, taken before the two new messages, so that his next answer holds
    // only those two.
    const Json cursor = Pull(bob).at("messages").at(0).at("timestamp");
    Say(ann, "50%25+off");
    const Json messages = Say(bob, "second", cursor).at("messages");

    ASSERT_EQ(messages.size(), 2U);
    // The test clock stands still between the messages, yet their times must differ, or a cursor
    // could not tell them apart.
    EXPECT_GT(messages.at(0).at("timestamp"), messages.at(1).at("timestamp"));
    // The text comes back just as the client sent it, while names are encoded by the server: "Ann
    // B" becomes "Ann+B".
    EXPECT_EQ(messages.at(1).at("message"), "50%25+off");
    EXPECT_EQ(messages.at(1).at("sender_name"), "Ann+B");
    EXPECT_EQ(bob.UserInfo().at("clan").at("name"), "Tea+%26+Seeds");
    EXPECT_FALSE(Pull(bob).contains("events"));
}

TEST_F(ClubTest, RightsComeFromTheStoredRole) {
    EXPECT_EQ(Pull(cid).at("status"), "not_a_member");
    EXPECT_EQ(Say(cid, "hello").at("status"), "not_a_member");
    EXPECT_EQ(cid.Status("add_clan_exp", {{"clan_id", club}, {"club_exp", 5}}), "not_a_member");
    EXPECT_EQ(SetRole(cid, bob, "kick"), "not_a_member");
    // A member may not pass off a chat message as the server's notice of a kick.
    EXPECT_EQ(Say(bob, "", 0, "kick").at("status"), "bad_message_type");
    EXPECT_EQ(bob.Status("edit_clan", Settings(2, 9)), "not_allowed");

    ASSERT_EQ(Join(cid), "ok");
    EXPECT_EQ(SetRole(bob, cid, "kick"), "not_allowed");
    EXPECT_EQ(SetRole(bob, bob, "co-owner"), "not_allowed");
    // As co-owner bob may promote and kick plain members, but may not ban, nor touch the owner or
    // another co-owner.
    EXPECT_EQ(SetRole(ann, bob, "co-owner"), "ok");
    EXPECT_EQ(SetRole(bob, ann, "kick"), "not_allowed");
    EXPECT_EQ(SetRole(bob, cid, "ban"), "not_allowed");
    EXPECT_EQ(SetRole(bob, cid, "co-owner"), "ok");
    EXPECT_EQ(SetRole(bob, cid, "member"), "not_allowed");
    // Only after the owner makes cid a plain member again can bob kick cid.
    EXPECT_EQ(SetRole(ann, cid, "member"), "ok");
    EXPECT_EQ(SetRole(bob, cid, "kick"), "ok");
}

TEST_F(ClubTest, AnExpelledPlayerReadsTheKickAndNothingAfterIt) {
    ASSERT_EQ(SetRole(ann, bob, "kick"), "ok");
    // Sent after the kick, so bob's newest message must still be the kick itself.
    Say(ann, "secret");
    const Json newest = Pull(bob).at("messages").at(0);
    EXPECT_EQ(newest.at("type"), "kick");
    EXPECT_EQ(newest.at("target_user_id"), bob.id);
    EXPECT_FALSE(bob.UserInfo().contains("clan"));

    // A kick lets the player come back; a ban, tried next, does not.
    EXPECT_EQ(Join(bob), "ok");
    EXPECT_EQ(Pull(bob).at("messages").at(0).at("extra_object").at("user_id"), bob.id);
    ASSERT_EQ(SetRole(ann, bob, "ban"), "ok");
    EXPECT_EQ(Join(bob), "banned_user");
}

TEST_F(ClubTest, JoiningNeedsRoomTheLevelAndForAClosedClubAnInvitation) {
    ASSERT_EQ(ann.Status("edit_clan", Settings(2, 5)), "ok");
    EXPECT_EQ(Join(cid), "not_invited");
    bob.Send("send_inbox_message", {{"receiver_id", cid.id}, {"type", "invite_to_clan"}});
    EXPECT_EQ(cid.Send("get_messages_log").at("message_log").back().at("extra").at("clan_name"), "Tea & Seeds");
    // The claimed rating of 50 is ignored. The stored level counts, and the answer tells which
    // level is needed.
    EXPECT_EQ(cid.Send("join_clan", {{"clan_id", club}, {"user_rating", 50}}).at("required_rating"), 5);
    server->SetLevel(cid.id, 5);
    EXPECT_EQ(Join(cid), "ok");

    ann.Send("edit_clan", Settings(1, 1));
    // Ann, bob and cid are in already, hence the 3. With room for 5, the newcomers at 3 and 4 get
    // in and the one at 5 finds the club full.
    for (int members = 3; members <= Setting("max_members_in_clan"); ++members) {
        EXPECT_EQ(Join({ann.port, server->CreatePlayer()}),
                  members < Setting("max_members_in_clan") ? "ok" : "full_clan");
    }
}

TEST_F(ClubTest, AnOwnerWhoMovesOnIsSucceededAndTheLastMemberEndsTheClub) {
    const Json invitation = ann.Send("get_messages_log").at("message_log").at(0);
    // Joining another club takes ann out of her own without a separate leave, and bob, the only
    // one left, becomes its owner.
    EXPECT_EQ(ann.Status("join_clan", {{"clan_id", invitation.at("extra").at("clan_id")}}), "ok");
    EXPECT_EQ(bob.UserInfo().at("clan").at("owner_id"), bob.id);
    EXPECT_EQ(bob.Status("leave_clan", {{"clan_id", club}}), "ok");
    EXPECT_EQ(Join(cid), "no_clan");
}

TEST_F(ClubTest, ALevelRisesOnlyAboveItsMinimum) {
    const Json minimum = ann.Send("get_user_info").at("clan_levels").at(1).at("min_exp");
    // Reaching the minimum exactly is not enough. The point added at the end is what lifts the
    // club to level 2.
    bob.Send("add_clan_exp", {{"clan_id", club}, {"club_exp", minimum}});
    const Json news = {
        {"clan_id", club}, {"message_type", "add_club_exp"}, {"extra", R"({"exp":"25"})"}, {"last_timestamp", 0}};
    // The message only announces experience. The club stands right at the minimum, so if the 25
    // were added, the level below would already be 2.
    EXPECT_EQ(bob.Send("send_message", news).at("messages").at(0).at("extra_object").at("exp"), "25");
    EXPECT_EQ(ann.UserInfo().at("clan").at("level"), 1);
    bob.Send("add_clan_exp", {{"clan_id", club}, {"club_exp", 1}});
    EXPECT_EQ(ann.UserInfo().at("clan").at("level"), 2);
}

using FriendsTest = ServerTest;

TEST_F(FriendsTest, EveryNeighbourCanBeBefriendedAndHasAGiftBox) {
    const Json strangers = ann.Send("get_random_users").at("users");
    ASSERT_GT(strangers.size(), 3U);
    for (const Json& stranger : strangers) {
        const Json& id = stranger.at("user_id");
        EXPECT_EQ(ann.Send("add_neighbor", {{"neighbor_id", id}}).at("neighbor"), stranger);
        // The cage is found through its owner, not through the client's own cage.
        const Json items = ann.At(0).Send("get_cage_info", {{"cage_owner_id", id}}).at("items");
        const auto isBox = [](const Json& item) { return item.at("item_id") == 419; };
        // Bob is the exception among the strangers: he has no gift box yet.
        EXPECT_EQ(std::any_of(items.begin(), items.end(), isBox), id != bob.id);
    }
    ann.Send("remove_neighbor", {{"neighbor_id", bob.id}});
    // All the others are neighbours by now and no longer offered, so only bob, just removed, is
    // left.
    EXPECT_EQ(ann.Send("get_random_users").at("users").size(), 1U);
}

TEST_F(FriendsTest, AGiftRipensAndIsOpenedOrExpires) {
    const Json waiting = ann.UserInfo().at("user_gifts");
    ASSERT_EQ(waiting.size(), 1U) << "the welcome gift, listed before the box is bought";
    now += 20;
    // Gifts are grouped under their box's id, and JSON keys are strings, so the id is turned into
    // text.
    const std::string box = ann.Send("buy_item", {{"item_id", 419}, {"free", 1}}).at("item").at("user_item_id").dump();
    const auto gifts = [&] { return ann.UserInfo().at("user_gifts").at(box); };
    ASSERT_EQ(gifts().size(), 1U) << "the box takes the id that its gift waited under";
    // The earlier copy still says 60 seconds; 20 have passed since, so a fresh look says 40.
    // Buying the box does not restart the wait.
    EXPECT_EQ(waiting.at(box).at(0).at("claim_time"), 60);
    EXPECT_EQ(gifts().at(0).at("claim_time"), 40);

    Json gift = {{"receiver_id", ann.id}, {"good_type", "bird"}, {"good_id", 21}, {"message", "For you & yours"}};
    bob.Send("add_gift_for_friend", gift);
    // The same gift with feathers in place of the bird is refused, so the bird stays the only one
    // added.
    gift.update({{"good_type", "feather"}, {"good_id", 5000}});
    EXPECT_EQ(bob.Try("add_gift_for_friend", gift).status, REFUSED);
    EXPECT_EQ(gifts().at(1).at("message"), "For you & yours");
    EXPECT_GT(gifts().at(1).at("claim_time"), 0);

    now += DAY;
    EXPECT_EQ(gifts().at(1).at("claim_time"), 0);
    EXPECT_EQ(ann.Send("open_easter_gift", {{"gift_id", gifts().at(1).at("id")}}).at("parrot").at("parrot_id"), 21);

    // The bird's gift is gone once opened, which leaves the welcome gift as the first.
    const Json report = {{"expired_gifts", Json::array({gifts().at(0).at("id")})}};
    // Reported too early, so the server keeps the gift. The same report removes it once the 30
    // days have run it out.
    ann.Send("sync_cage", report);
    now += 30 * DAY;
    EXPECT_EQ(gifts().at(0).at("expire_time"), 0);
    ann.Send("sync_cage", report);
    EXPECT_TRUE(gifts().empty());
}

TEST_F(FriendsTest, APlayerStoredWithoutAPromisedBoxGetsTheWelcomeGiftWithIt) {
    server->EditPlayer(ann.id, [](Player& player) {
        player.giftBoxId = 0;
        player.gifts.clear();
    });
    EXPECT_TRUE(ann.UserInfo().at("user_gifts").empty());
    const Json item = ann.Send("buy_item", {{"item_id", 419}, {"free", 1}}).at("item");
    EXPECT_EQ(ann.UserInfo().at("user_gifts").at(item.at("user_item_id").dump()).size(), 1U);
    // A second purchase returns the same box and must not bring a second welcome gift.
    EXPECT_EQ(ann.Send("buy_item", {{"item_id", 419}, {"free", 1}}).at("item"), item);
    EXPECT_EQ(ann.UserInfo().at("user_gifts").at(item.at("user_item_id").dump()).size(), 1U);
}

TEST_F(FriendsTest, ATakenOrBlankNameKeepsTheOldOne) {
    const Json old = ann.UserInfo().at("first_name");
    bob.Send("rename_user_name", {{"update_name", "Robin"}});
    // The first differs from bob's new name only in case and counts as taken; the second is only
    // spaces.
    for (const char* name : {"rOBIN", "  "})
        EXPECT_EQ(ann.Send("rename_user_name", {{"update_name", name}}).at("name"), old);
}

TEST_F(FriendsTest, AnAccountLeadsToOneGameUntilItIsMoved) {
    const Json account = {{"google_plus_id", "g1"}};
    EXPECT_EQ(ann.Status("connect_google_plus", account), "add");
    EXPECT_EQ(ann.Status("connect_google_plus", account), "done");
    EXPECT_EQ(bob.Send("connect_google_plus", account).at("restoringUserId"), ann.id);
    // The same text as a Facebook id is a different account, so it is still free.
    EXPECT_EQ(bob.Status("connect_fb", {{"fbId", "g1"}}), "add");

    EXPECT_EQ(bob.Status("update_google_plus_or_fb_map", {{"google_plus_or_fb_id", "g1"}, {"connect_param", "gplus"}}),
              "done");
    // A client without a player asks, as after a new installation, and is led to bob's game since
    // the move.
    EXPECT_EQ(Client{ann.port}.Send("check_google_connect", {{"google_connect_id", "g1"}}).at("user_id"), bob.id);
}

}  // namespace
}  // namespace backend::test
