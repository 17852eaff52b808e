/*
 * Plays the club features through the game's own screens and checks each outcome on screen, in the
 * client's data and on the test server. Where one player's act concerns another, a SecondPlayer
 * runs beside the fixture's own game and acts inside Do. Neither side sees the other's act at
 * once: a test calls WaitForPoll, or Reopen for an invitation, before it checks what came across.
 * Refusals are scripted with server.Answer, which sets the reply to one named request.
 */
#include <cmath>
#include <set>

#include "data/ClanData.h"
#include "data/DataManager.h"
#include "data/GoalData.h"
#include "data/UserData.h"
#include "engine/ui/Widgets.h"
#include "rules/RulesFixture.h"
#include "shell/GameScene.h"
#include "social/ClanManager.h"
#include "support/game/ClubSteps.h"
#include "support/game/Journey.h"

namespace nestvale::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// The ampersand is deliberate: tests that found this club also check that its name comes through
// requests and labels unchanged.
constexpr const char* CLUB = "Beaks & Claws";
// Plus, ampersand and percent have a meaning in form encoding, and square brackets can be read as
// text markup, so a missing escape on the way out or back would alter this text.
constexpr const char* AWKWARD_TEXT = "a+b & 100% [u]";

/// Taps that member on the player's club page, which it opens if need be, and gives the buttons that unfold.
std::vector<std::string> ActionsOn(GameDriver& game, const std::string& member) {
    if (!game.IsOpen(LayoutManager::CLAN_DIALOG)) game.Tap("Club Button");
    game.Tap({RowWith(game, "Member Row", member), "Member"});
    // The player's own row unfolds no buttons, which gives an empty list here; the roles test
    // expects that for Wren.
    return game.IsVisible("Members/Actions") ? game.Texts("Members/Actions") : std::vector<std::string>();
}

// Unfolds the row through ActionsOn, taps the button and confirms the alert, so it suits only
// buttons that ask for confirmation. The roles test calls it straight after ActionsOn on the same
// member, so a second tap on a row must leave its buttons within reach.
void DoToMember(GameDriver& game, const std::string& member, const std::string& button) {
    ActionsOn(game, member);
    game.Tap("Members/" + button);
    game.Tap("Alert Dialog/Ok");
}

// Expects the chat to be closed on entry, because the same button opens and closes it. Reads the
// message of the row that the path finds first, which the callers take to be the latest, and
// closes the chat again.
std::string NewestChatLine(GameDriver& game) {
    game.Tap("Chat Button");
    const std::string line = game.Text("Chat Row/Message");
    game.Tap("Chat Button");
    return line;
}

class Clubs : public Journey {
protected:
    // Creates the player on the server only; a game runs for them once the id goes to a
    // SecondPlayer. Tests find rows by name, so each player in a test needs a different one.
    backend::Id NewPlayer(const std::string& name) {
        const backend::Id id = server.CreateReadyPlayer(5);
        server.EditPlayer(id, [&](backend::Player& player) { player.name = name; });
        return id;
    }

    // Names the player Wren on the server, the name that member rows and invitations are checked
    // for, then founds CLUB through the screens.
    void StartAsOwner(bool isInviteOnly = false) {
        StartAsPlayer(5, [&](backend::Id me) { server.EditPlayer(me, [](auto& player) { player.name = "Wren"; }); });
        Tap("Club Button");
        CreateClub(*this, CLUB, isInviteOnly);
    }

    // Looks the club up through the player's current clubId, so it needs a player who is in a
    // club: the id is 0 after leaving.
    backend::Club ServerClub() { return server.ReadClub(ServerPlayer().clubId); }
};

TEST_F(Clubs, OneFoundsAClubAndAnotherFindsItJoinsAndWrites) {
    StartAsOwner();
    EXPECT_TRUE(Shows("Club was successfully created"));
    // Founding costs 250 of the 500 coins that the player starts with.
    EXPECT_EQ(Text("Coins/Amount"), "250");
    // The amount on screen could be the client's own sum. The server's coins, and the page after a
    // restart, show that the founding was stored.
    Reopen();
    EXPECT_EQ(ServerPlayer().coins, 250);
    Tap("Club Button");
    EXPECT_EQ(Text("Club Page/Member Count"), "1/25");
    EXPECT_FALSE(IsVisible("Chat Badge"));

    SecondPlayer robin(*this, NewPlayer("Robin & Co"));
    // These lambdas capture nothing, so a bare Tap, which would drive Wren's game, does not
    // compile in them; each step has to go through the game that Do hands over.
    robin.Do([](GameDriver& game) {
        JoinClub(game, CLUB);
        game.Tap("Chat Button");
        game.Type("Chat Dialog/Message Text", AWKWARD_TEXT);
        game.Tap("Chat Dialog/Send");
        EXPECT_EQ(game.Text("Chat Row/Message"), AWKWARD_TEXT);
    });

    WaitForPoll(*this);
    EXPECT_TRUE(IsVisible("Chat Badge"));
    EXPECT_EQ(Text("Club Page/Member Count"), "2/25");
    EXPECT_THAT(Texts("Club Page"), IsSupersetOf({CLUB, "Seeds, songs & 100% sunshine", "Robin & Co"}));
    Tap("Clan Dialog/Close");
    Tap("Chat Button");
    EXPECT_FALSE(IsVisible("Chat Badge"));
    // Matches the whole list, so the chat holds exactly one row: sender, role, a text left open
    // here, and the message.
    EXPECT_THAT(Texts("Messages"), ElementsAre("Robin & Co", "member", testing::_, AWKWARD_TEXT));
}

TEST_F(Clubs, RolesBringTheirRightsAndABanLasts) {
    StartAsOwner();
    SecondPlayer robin(*this, NewPlayer("Robin"));
    SecondPlayer jay(*this, NewPlayer("Jay"));
    const auto join = [](GameDriver& game) { JoinClub(game, CLUB); };
    // Jay joins before Robin, so Robin's game already knows Jay as a member and the next check
    // needs no poll.
    jay.Do(join);
    robin.Do(join);
    robin.Do([](GameDriver& game) { EXPECT_THAT(ActionsOn(game, "Jay"), ElementsAre("Visit")); });

    WaitForPoll(*this);
    EXPECT_THAT(ActionsOn(*this, "Wren"), IsEmpty());
    EXPECT_THAT(ActionsOn(*this, "Robin"), ElementsAre("Visit", "Promote", "Kick Out", "Ban"));
    Screenshot("club-members");
    Tap("Club Page/Leave");
    EXPECT_TRUE(Shows("while it has other members"));
    DoToMember(*this, "Robin", "Promote");
    EXPECT_TRUE(Shows("Robin was promoted"));
    EXPECT_EQ(NewestChatLine(*this), "promoted Robin");

    // Robin's game learns of the promotion by polling. The new role may promote and kick out, but
    // neither ban nor edit the club, and it has no rights over the owner.
    robin.Do([](GameDriver& game) {
        WaitForPoll(game);
        EXPECT_THAT(ActionsOn(game, "Wren"), ElementsAre("Visit"));
        EXPECT_THAT(ActionsOn(game, "Jay"), ElementsAre("Visit", "Promote", "Kick Out"));
        EXPECT_FALSE(game.IsVisible("Club Page/Edit"));
        DoToMember(game, "Jay", "Kick Out");
        EXPECT_EQ(NewestChatLine(game), "kicked out Jay");
    });
    jay.Do([](GameDriver& game) {
        WaitForPoll(game);
        EXPECT_FALSE(DataManager::User().clanData);
        JoinClub(game, CLUB);
        EXPECT_TRUE(DataManager::User().clanData) << "a kick is no ban";
    });

    // One answer brings both the kick and the return.
    WaitForPoll(*this);
    EXPECT_THAT(ActionsOn(*this, "Robin"), ElementsAre("Visit", "Demote", "Kick Out", "Ban"));
    EXPECT_EQ(Text("Club Page/Member Count"), "3/25");
    DoToMember(*this, "Robin", "Demote");
    EXPECT_EQ(NewestChatLine(*this), "demoted Robin");
    robin.Do([](GameDriver& game) {
        WaitForPoll(game);
        EXPECT_THAT(ActionsOn(game, "Jay"), ElementsAre("Visit"));
    });

    DoToMember(*this, "Robin", "Ban");
    EXPECT_EQ(NewestChatLine(*this), "banned Robin");
    robin.Do([](GameDriver& game) {
        // Robin's club page is still open from the look at Jay's row, so this poll takes the club
        // away under an open page.
        WaitForPoll(game);
        EXPECT_TRUE(game.IsVisible("Join List")) << "the open page gives way";
        game.Tap("Clan Dialog/Close");
        JoinClub(game, CLUB);
        EXPECT_TRUE(game.Shows("You have been banned by the club"));
        EXPECT_FALSE(DataManager::User().clanData);
    });
    // Wren and Jay remain, so the refused join did not bring Robin back.
    EXPECT_EQ(ServerClub().members.size(), 2u);
    Tap("Chat Button");
    Wait(1);
    Screenshot("club-chat-roles");
}

TEST_F(Clubs, EditingChangesOnlyWhatThePlayerChanges) {
    StartAsOwner(true);
    // After a restart the edit form has to be filled from what the server stored, not from what
    // was typed when the club was founded.
    Reopen();
    Tap("Club Button");
    Tap("Club Page/Edit");
    Screenshot("club-edit");
    Type("Form/Description Text", "Quiet, please");
    Tap("Form/Save");
    EXPECT_THAT(Texts("Club Page"), IsSupersetOf({"Quiet, please", "Invite only"}));
    EXPECT_EQ(ServerClub().icon, "flag-7");

    Tap("Club Page/Edit");
    Tap("Form/Browse");
    Screenshot("club-flags");
    Tap("Flags/flag-20");
    Tap("Form/Save");
    const backend::Club club = ServerClub();
    // Each value has its own source: the flag comes from the second edit, the description from the
    // first, and type 2 and level 4 from the founding. A form that sent defaults for untouched
    // fields would fail here.
    EXPECT_EQ(std::tie(club.icon, club.description, club.type, club.requiredLevel),
              std::make_tuple("flag-20", "Quiet, please", 2, 4));
    EXPECT_EQ(Find<ui::Sprite>("Club Page/Flag")->GetSprite(), "flag-20");
}

TEST_F(Clubs, AnInvitationArrivesAtTheNextStartAndOpensAnInviteOnlyClub) {
    StartAsOwner(true);
    const backend::Id robinId = NewPlayer("Robin");
    // A ready player comes with an invitation, which other tests here accept or reject. Without
    // this, the badge would show before Wren has invited anyone.
    server.EditPlayer(robinId, [](backend::Player& player) { player.invitations.clear(); });
    SecondPlayer robin(*this, robinId);

    // Searches anew on each call, so that Robin's row is up to date; the search text is typed
    // once, before the first call.
    const auto invite = [&] {
        Tap("Community Page/Search Button");
        Tap({RowWith(*this, "Friend Row", "Robin"), "Invite"});
        Tap("Alert Dialog/Ok");
    };
    Tap("Friends Button");
    Tap("Community Tab");
    Type("Community Page/Search Text", "Robin");
    invite();
    EXPECT_TRUE(Shows("Success"));

    robin.Do([](GameDriver& game) {
        EXPECT_FALSE(game.IsVisible("Club Badge"));
        game.Reopen();
        EXPECT_TRUE(game.IsVisible("Club Badge"));
        FindClub(game, CLUB);
        // An invite-only club can be found and viewed, but offers no Join button even to an
        // invited player; the way in is the inbox.
        EXPECT_FALSE(game.IsVisible("Club Page/Join"));
        EXPECT_TRUE(game.IsVisible("Inbox Tab/Notification"));
        game.Tap("Inbox Tab");
        EXPECT_THAT(game.Texts("Invitation"), IsSupersetOf({"Wren", CLUB}));
        game.Screenshot("club-inbox");
        game.Tap("Invitation/Accept");
        game.Tap("Alert Dialog/Ok");
        EXPECT_THAT(game.Texts("Club Page"), IsSupersetOf({CLUB, "Wren", "Robin", "Leave"}));
        game.Tap("Inbox Tab");
        EXPECT_FALSE(game.IsVisible("Invitation"));
    });
    EXPECT_EQ(server.ReadPlayer(robinId).clubId, ServerPlayer().clubId);
    EXPECT_THAT(server.ReadPlayer(robinId).invitations, IsEmpty());

    server.Answer("send_inbox_message", R"({"status": "not_allowed"})");
    // Robin has no club again, so membership cannot be the cause of the refusal that follows.
    server.EditPlayer(robinId, [](backend::Player& player) { player.clubId = 0; });
    invite();
    EXPECT_TRUE(Shows("Failure"));
}

TEST_F(Clubs, ARefusedInvitationStaysOnlyWhileItMayStillWork) {
    StartAsPlayer(5);
    Tap("Club Button");
    Tap("Inbox Tab");
    // The first two refusals can pass, by levelling up or by a lifted ban, so the invitation
    // stays. A club that is gone can't be joined later. The 9 in the first toast comes from the
    // answer's required_rating.
    const struct {
        const char* answer;
        const char* toast;
        bool stays;
    } cases[] = {
        {R"({"status": "low_rating", "required_rating": 9})", "at least level 9", true},
        {R"({"status": "banned_user"})", "You have been banned", true},
        {R"({"status": "no_clan"})", "Club doesn't exist anymore", false},
    };
    // Every pass accepts the same invitation, so the case that removes it must stay last.
    for (const auto& each : cases) {
        server.Answer("join_clan", each.answer);
        Tap("Invitation/Accept");
        Tap("Alert Dialog/Ok");
        EXPECT_TRUE(Shows(each.toast)) << each.answer;
        EXPECT_EQ(IsVisible("Invitation"), each.stays) << each.answer;
    }
    EXPECT_FALSE(DataManager::User().clanData);
}

TEST_F(Clubs, AClubThatIsNotMadeCostsNothing) {
    StartAsPlayer(5);
    Tap("Club Button");
    Tap("Create Tab");
    Tap("Form/Create");
    EXPECT_TRUE(IsVisible("Name Required"));
    Screenshot("club-create");
    Type("Form/Name Text", CLUB);
    Type("Form/Level Text", "");
    Tap("Form/Create");
    // Covers both attempts above: neither a missing name nor an empty level lets a request go out.
    EXPECT_THAT(server.Sent("add_clan"), IsEmpty());

    server.Answer("add_clan", R"({"status": "name_taken"})");
    CreateClub(*this, CLUB);
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    EXPECT_FALSE(DataManager::User().clanData);
    EXPECT_EQ(DataManager::User().coin, 500);
}

TEST_F(Clubs, AVisitorLooksRoundJoinsAndLeaves) {
    StartAsPlayer(5);
    Tap("Club Button");
    Screenshot("club-join-list");
    Tap("Search Tab");
    Type("Search Panel/Search Text", "Penguins");
    Tap("Search Panel/Search Button");
    EXPECT_EQ(Text("Search Hint"), "No Clubs were found");
    Screenshot("club-search");
    Tap("Join Tab");
    Tap(RowWith(*this, "Club Row", "Early Birds"));
    Tap("Club Page/Join");
    Tap("Alert Dialog/Ok");
    EXPECT_THAT(Texts("Club Page/Progress"), IsSupersetOf({"2", "140/300", "+4%"}));
    EXPECT_EQ(ClanManager::GetInstance().getClanBoostForSpinUpgrade(), 4);

    Tap("Club Page/All Boosts");
    const auto cards = Target("Boosts Panel/Boost Card").FindVisible();
    ASSERT_EQ(cards.size(), 10u);
    // Cards count from zero, so cards[1] is level 2, the club's current one, and cards[2] is level
    // 3, whose 300 matches the goal in "140/300".
    EXPECT_EQ(cards[1]->GetComponent<ui::Sprite>()->GetSprite(), "boost_list_bg_selected");
    EXPECT_FALSE(IsVisible({cards[1], "Overlay"}));
    EXPECT_THAT(Texts(cards[2]), Contains("Required Exp: 300"));
    Screenshot("club-boosts");
    Tap("Boosts Panel/Back");
    Tap("Club Page/Current Boost");
    EXPECT_THAT(Texts(LayoutManager::BOOST_INFO_DIALOG), IsSupersetOf({"Unlocks at Level 3", "+4%"}));
    Screenshot("club-boost-dialog");
    Tap("Boost Info Dialog/Close");

    Tap("Club Page/Leave");
    Tap("Alert Dialog/Ok");
    EXPECT_EQ(ServerPlayer().clubId, 0);
    EXPECT_THAT(Texts("Clan Dialog/Tabs"), Not(Contains("My Club")));
    EXPECT_EQ(ClanManager::GetInstance().getClanBoostForSpinUpgrade(), 0);
    // Drops the requests recorded during membership, so that the check sees only what is sent
    // after leaving.
    server.ForgetExchanges();
    WaitForPoll(*this);
    EXPECT_THAT(server.Sent("pull_message"), IsEmpty());
}

TEST_F(Clubs, AClubThatListsNoMembersCanStillBeLeft) {
    StartAsPlayer(5);
    JoinClub(*this, "Early Birds");
    // Empties the list in the client only. The player is then missing from their own club's
    // members, and leaving must not depend on finding them there.
    DataManager::User().clanData->setClanMembersData({});
    Tap("Club Button");
    Tap("Club Page/Leave");
    Tap("Alert Dialog/Ok");
    EXPECT_FALSE(DataManager::User().clanData);
    EXPECT_TRUE(IsVisible("Join List"));
}

TEST_F(Clubs, ARejectedInvitationIsGoneForGood) {
    StartAsPlayer(5);
    Tap("Club Button");
    Tap("Inbox Tab");
    Tap("Invitation/Reject");
    Tap("Alert Dialog/Ok");
    EXPECT_TRUE(IsVisible("Empty Inbox"));
    EXPECT_THAT(ServerPlayer().invitations, IsEmpty());
}

using ClubGoal = RulesFixture;

TEST_F(ClubGoal, OnlyAGrantedJoinCounts) {
    ServeGoals({Goal(1, GoalData::TYPE_JOIN_CHAT_ROOM, 1)});
    StartAsPlayer(5);
    server.Answer("join_clan", R"({"status": "full_clan"})");
    JoinClub(*this, "Early Birds");
    EXPECT_NE(StoredGoal(1)->Status, GoalData::STATUS_COMPLETED);

    // Ends the scripted refusal, so the same join now gets the server's regular answer.
    server.Behave("join_clan");
    JoinClub(*this, "Early Birds");
    EXPECT_EQ(StoredGoal(1)->Status, GoalData::STATUS_COMPLETED);
}

TEST_F(Clubs, AWriterIsMadeAFriendFromTheChat) {
    StartAsPlayer(5);
    JoinClub(*this, "Early Birds");
    Tap("Chat Button");
    Tap({RowWith(*this, "Chat Row", "Rowan"), "Bubble"});
    Tap("Messages/Add Friend");
    Wait(1);
    EXPECT_FALSE(IsVisible("Chat Dialog/Send"));
    Tap("Friends Button");
    EXPECT_THAT(Texts("Friend List"), Contains("Rowan"));
}

TEST_F(Clubs, EveryWayOfClosingTheChatGivesTheHudBack) {
    StartAsPlayer(5);
    const float closedX = Reach("Chat Button").x;
    // The third way leaves through the club page, which the chat of a player without a club
    // offers. While that page is open the chat button can't be tapped, so closing the page must
    // bring back both the button and the settings.
    const std::function<void()> ways[] = {
        [&] { Tap("Chat Button"); },
        [&] { PressBack(); },
        [&] {
            Wait(1);
            Screenshot("club-chat-empty");
            Tap("Open Club");
            Wait(1);
            EXPECT_FALSE(CanTap("Chat Button"));
            Tap("Clan Dialog/Close");
        },
    };
    for (const auto& close : ways) {
        Tap("Chat Button");
        EXPECT_FALSE(GameScene::instance->settingsBtn->IsEnabled());
        close();
        EXPECT_NEAR(Reach("Chat Button").x, closedX, 0.5f);
        EXPECT_TRUE(GameScene::instance->settingsBtn->IsEnabled());
        EXPECT_TRUE(CanTap("Settings Button"));
    }
}

// A row's bubble holds the name line, the text, and three times the room that the template leaves above the name.
TEST_F(Clubs, AChatRowFitsItsTextAndItsNameMovesWithTheBubble) {
    constexpr float NAME_HEIGHT = 18, ROOM = 7;
    StartAsPlayer(5);
    JoinClub(*this, "Early Birds");
    Tap("Chat Button");
    const std::string lines[] = {
        "Hi!", "A message of this length wraps in its bubble, and makes it taller.",
        "And a message as long as this one wraps again and again, until the bubble is taller than any of the others."};
    for (const std::string& line : lines) {
        Type("Chat Dialog/Message Text", line);
        Tap("Chat Dialog/Send");
    }
    Screenshot("club-chat-rows");

    std::set<int> parities;
    for (const std::string& line : lines) {
        const Ref<GameObject> row = RowWith(*this, "Chat Row", line);
        const float height = ui::Find<ui::Widget>(*row, "Bubble")->GetHeight();
        const float textHeight = ui::Find<ui::Widget>(*row, "Message")->GetHeight();
        // The fixed part is 18 + 3 * 7 = 39, so a text 20 high needs a bubble of 59. The header
        // then sits at trunc(29.5) - 7 - 9 = 13.
        EXPECT_EQ(height, NAME_HEIGHT + 3 * ROOM + textHeight) << line;
        // Halves are whole units, rounded toward zero.
        EXPECT_EQ(ui::Find<ui::Widget>(*row, "Header")->GetLocalPosition().y,
                  std::trunc(height / 2) - ROOM - NAME_HEIGHT / 2)
            << line;
        // Rounding shows only at odd heights, so the lines must yield both parities; otherwise the
        // check above could pass without testing it. The set is sorted, hence 0 before 1.
        parities.insert(static_cast<int>(height) % 2);
    }
    EXPECT_THAT(parities, ElementsAre(0, 1)) << "odd and even heights";
}

TEST_F(Clubs, TheChatLeadsToItsWriters) {
    StartAsPlayer(5);
    JoinClub(*this, "Early Birds");
    Tap("Chat Button");
    Type("Chat Dialog/Message Text",
         "Hello, everyone! I have just landed, with two budgies and a great many questions.");
    Tap("Chat Dialog/Send");
    const auto tapRowOf = [&](const std::string& sender) { Tap({RowWith(*this, "Chat Row", sender), "Bubble"}); };

    tapRowOf(ServerPlayer().name);
    EXPECT_FALSE(IsVisible("Messages/Actions"));
    tapRowOf("Maple");
    EXPECT_THAT(Texts("Messages/Actions"), ElementsAre("Visit")) << "a friend already";
    tapRowOf("Rowan");
    EXPECT_THAT(Texts("Messages/Actions"), ElementsAre("Visit", "Add Friend"));
    Screenshot("club-chat");

    const auto friends = DataManager::User().friendsDataList.size();
    // An answer without a status must count as a failure and leave the friend list as it was.
    server.Answer("add_neighbor", "{}");
    Tap("Messages/Add Friend");
    EXPECT_TRUE(Shows("Failure"));
    EXPECT_EQ(DataManager::User().friendsDataList.size(), friends);

    Tap("Messages/Visit");
    WaitFor("Friend Name");
    EXPECT_EQ(Text("Friend Name"), "Rowan");
    // During a visit the game must stop asking for chat messages, so earlier requests are
    // forgotten before the wait.
    server.ForgetExchanges();
    WaitForPoll(*this);
    EXPECT_THAT(server.Sent("pull_message"), IsEmpty());
}

}  // namespace
}  // namespace nestvale::test
