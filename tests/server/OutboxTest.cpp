/*
 * Follows what is still open between a player and the server through a restart: pending amounts,
 * notes and a journal of unanswered requests, kept in one file. AddPending and SetNote change
 * memory, TakePending hands the amounts to an entry, Journal by default writes that entry at once,
 * and Settle removes it and books its `settles` on success. Some tests use an Outbox alone and
 * reopen its file as the next start would. Others send through the client, where the order of
 * writing and sending counts too; they call Outbox::Open first, because the client journals into
 * the shared outbox behind Outbox::Get.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <limits>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/LocalServer.h"
#include "backend/Text.h"
#include "data/DbAdapter.h"
#include "data/PreferenceManager.h"
#include "engine/Files.h"
#include "engine/SettingsStore.h"
#include "server/Command.h"
#include "server/Outbox.h"
#include "server/OutboxReplay.h"
#include "support/ExpectedErrors.h"
#include "support/FullDisk.h"
#include "support/core/ClientFixture.h"
#include "support/core/DataFixture.h"

namespace nestvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char ANN[] = "101";
constexpr char BOB[] = "202";

// Fills three amounts; the braces set the rest, such as the roulette spins, to zero.
OutboxAmounts Amounts(int money, int feathers, int exp = 0) {
    OutboxAmounts amounts{};
    amounts[MONEY_AMOUNT] = money;
    amounts[FEATHER_AMOUNT] = feathers;
    amounts[EXP_AMOUNT] = exp;
    return amounts;
}

// Builds an entry for the journal. `carries` is what the request takes to the server, and
// `settles` is what the player gets once it succeeds. The address is only a query, because a file
// with an entry that names a host is dropped on reading.
Outbox::Entry Sync(const std::string& player, const OutboxAmounts& carries, const OutboxAmounts& settles = {}) {
    return {.player = player,
            .command = Command::SYNC_CAGE,
            .method = "POST",
            .address = "t=sync_cage&user_id=" + player + "&sig=abc&r=7",
            .body = "sending_money=" + std::to_string(carries[MONEY_AMOUNT]),
            .carries = carries,
            .settles = settles};
}

class OutboxTest : public ClientFixture {
protected:
    std::filesystem::path File() const { return dataFolder.GetPath() / "outbox.json"; }
    // Reads the file into a fresh Outbox, as the next start would, so a check against it sees only
    // what was written.
    Outbox Reopened() const { return Outbox(File()); }

    /// What the outbox holds, as its file says: a kill leaves just this.
    Json OnDisk() const { return Json::parse(Files::Read(File())); }
};

TEST_F(OutboxTest, WhatItHoldsIsOnDiskAfterACommitAndAJournaledRequestIsThereAtOnce) {
    Outbox outbox(File());
    outbox.AddPending(ANN, Amounts(-20, 0));
    outbox.AddPending(ANN, ROULETTE_SPIN, 3);
    outbox.SetNote(ANN, "breeding", {{"coins", 20}});
    outbox.AddPending(BOB, Amounts(0, -2));
    EXPECT_FALSE(std::filesystem::exists(File())) << "written before a commit point";

    // TakePending empties ANN's amounts and the entry carries them, so the -20 and the 3 spins
    // move from Pending to Unanswered and are not counted twice.
    const std::int64_t id = outbox.Journal(Sync(ANN, outbox.TakePending(ANN)));
    // Written at once, together with all that changed before.
    Outbox afterKill = Reopened();
    EXPECT_EQ(afterKill.Pending(ANN), OutboxAmounts{});
    EXPECT_EQ(afterKill.Pending(BOB), Amounts(0, -2));
    EXPECT_EQ(afterKill.Note(ANN, "breeding"), (Json{{"coins", 20}}));
    ASSERT_EQ(afterKill.Entries().size(), 1u);
    EXPECT_EQ(afterKill.Entries().front().id, id);
    OutboxAmounts carried = Amounts(-20, 0);
    carried[ROULETTE_SPIN] = 3;
    EXPECT_EQ(afterKill.Unanswered(ANN), carried);
    EXPECT_EQ(afterKill.Unanswered(BOB), OutboxAmounts{});
    EXPECT_THAT(afterKill.PlayersWithPending(), ElementsAre(BOB));

    // A change waits for the next commit, which writes only when something changed.
    outbox.EraseNote(ANN, "breeding");
    // The file keeps the note until Commit, so a kill in between brings it back.
    EXPECT_TRUE(Reopened().Note(ANN, "breeding"));
    outbox.Commit();
    EXPECT_FALSE(Reopened().Note(ANN, "breeding"));
    EXPECT_FALSE(outbox.IsDirty());
    const auto files = std::distance(std::filesystem::directory_iterator(File().parent_path()), {});
    EXPECT_EQ(files, 1) << "a draft was left";
}

TEST_F(OutboxTest, ASuccessSettlesItsAmountsInTheStepThatRemovesTheEntryAndARefusalOnlyRemovesIt) {
    struct Case {
        const char* name;
        Json answer;
        bool isSuccess;
    };
    // In these cases an `error`, or a `status` other than "ok", makes a refusal; an answer with
    // neither, even a list, is a success.
    const Case cases[] = {
        {"plain", Json::object(), true},
        {"ok status", {{"status", "ok"}}, true},
        {"list", Json::array(), true},
        {"refused", {{"error", "not_enough_coins"}}, false},
        {"status of a refusal", {{"status", "already_in_a_club"}}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(Outbox::IsSuccess(each.answer), each.isSuccess);

        Outbox outbox(File());
        outbox.AddPending(ANN, Amounts(5, 0));
        // There are 5 money pending, -3 on their way and 1 feather promised. A success leaves 5
        // and 1, a refusal 5 and 0. Either way the -3 leave Unanswered and do not return to the
        // pending amounts.
        const std::int64_t id = outbox.Journal(Sync(ANN, Amounts(-3, 0), Amounts(0, 1)));
        EXPECT_EQ(outbox.Unanswered(ANN), Amounts(-3, 0));
        outbox.Settle(id, Outbox::IsSuccess(each.answer));
        EXPECT_THAT(outbox.Entries(), IsEmpty());
        EXPECT_EQ(outbox.Unanswered(ANN), OutboxAmounts{});
        EXPECT_EQ(outbox.Pending(ANN), Amounts(5, each.isSuccess ? 1 : 0));
        // The id is no longer in the journal, so nothing happens; booked again, the feathers of a
        // success would be 2.
        outbox.Settle(id, true);  // a second answer to the same entry
        EXPECT_EQ(outbox.Pending(ANN), Amounts(5, each.isSuccess ? 1 : 0));
        outbox.Commit();
        EXPECT_EQ(Reopened().Pending(ANN), outbox.Pending(ANN));
        // The next case opens the same path and would otherwise start with these amounts already
        // pending.
        std::filesystem::remove(File());
    }
}

TEST_F(OutboxTest, PendingAmountsStayWithinTheRangeOfAnInt) {
    Outbox outbox;
    // The sums would be 4,000,000,000 and -4,000,000,000. They stop at 2,147,483,647 and
    // -2,147,483,648 instead of wrapping round.
    outbox.AddPending(ANN, Amounts(2'000'000'000, -2'000'000'000));
    outbox.AddPending(ANN, Amounts(2'000'000'000, -2'000'000'000));
    EXPECT_EQ(outbox.Pending(ANN), Amounts(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()));
}

TEST_F(OutboxTest, TheNextStartReadsEveryAmountThatTheWriterCanReach) {
    constexpr int MOST = std::numeric_limits<int>::max();
    constexpr int LEAST = std::numeric_limits<int>::min();
    {
        Outbox outbox(File());
        outbox.AddPending(ANN, Amounts(MOST, LEAST));
        // Money and feathers go one past their limits and stay there, while the experience goes
        // from 0 to the limit itself.
        outbox.AddPending(ANN, Amounts(1, -1, MOST));
        const std::int64_t id = outbox.Journal(Sync(ANN, Amounts(LEAST, MOST, 12'000'000), Amounts(MOST, 0)));
        // Returns add up too: twice the lowest int stays at the lowest int.
        outbox.AddReturns(id, Amounts(0, LEAST));
        outbox.AddReturns(id, Amounts(0, LEAST));
        outbox.AddPending(BOB, Amounts(12'000'000, -12'000'000));
        outbox.Commit();
    }
    const std::size_t logged = LoggedLines().size();
    const Outbox next = Reopened();
    // A file that cannot be read is dropped with a logged warning, so an unchanged log means that
    // the extreme values were accepted.
    EXPECT_EQ(LoggedLines().size(), logged);
    EXPECT_EQ(next.Pending(ANN), Amounts(MOST, LEAST, MOST));
    EXPECT_EQ(next.Pending(BOB), Amounts(12'000'000, -12'000'000));
    ASSERT_EQ(next.Entries().size(), 1u);
    EXPECT_EQ(next.Entries().front().carries, Amounts(LEAST, MOST, 12'000'000));
    EXPECT_EQ(next.Entries().front().settles, Amounts(MOST, 0));
    EXPECT_EQ(next.Entries().front().returns, Amounts(0, LEAST));
}

TEST_F(OutboxTest, AJournaledRequestIsOnDiskBeforeItLeavesAndItsAnswerSettlesIt) {
    const ExpectedErrors refusal("Bad response");
    Outbox::Open(File());
    Client().UserId = ANN;
    // Not committed here: it has to reach the disk together with the journaled request.
    Outbox::Get().AddPending(Client().UserId, Amounts(7, 0));
    bool wasOnDisk = false;
    // Runs when the request reaches the server, so what it reads from disk is what a kill at that
    // moment would leave.
    server.On("t=claim_pearl", [&](const ScriptedServer::Asked&) {
        // The sale may be journaled by now too.
        const Json journal = OnDisk().at("journal");
        wasOnDisk =
            std::ranges::any_of(journal, [](const Json& entry) { return entry.at("command") == "claim_pearl"; }) &&
            OnDisk().at("players").contains(Client().UserId);
        return ScriptedServer::Reply{R"({"events":{"money":500,"feather":20,"experience":0}})"};
    });
    // A 202 with an `error` is still an answer, so it settles the sale as refused.
    server.Answer("t=sell_item", {.body = R"({"error":"not_enough_coins"})", .status = 202});
    const Request pearl = NewRequest();
    // The feather is booked when the entry is settled, which turns the pending 7 and 0 into 7 and
    // 1.
    pearl->settles = Amounts(0, 1);
    Client().ClaimPearl("5", pearl);
    Client().SellItem("9", NewRequest());
    // The id is set as soon as the call returns, without waiting for an answer.
    EXPECT_NE(pearl->journalId, 0);
    Settle();

    EXPECT_TRUE(wasOnDisk) << "the request left before it was written";
    Outbox& outbox = Outbox::Get();
    EXPECT_THAT(outbox.Entries(), IsEmpty()) << "the refusal settles its entry too";
    EXPECT_EQ(outbox.Pending(Client().UserId), Amounts(7, 1));
    Outbox::Close();
    EXPECT_EQ(Reopened().Pending(Client().UserId), Amounts(7, 1));
}

TEST_F(OutboxTest, RequestsSentTogetherAreAllOnDiskBeforeTheFirstLeaves) {
    Outbox::Open(File());
    Client().UserId = ANN;
    std::size_t journaledAtFirst = 0;
    server.On("t=buy_theme", [&](const ScriptedServer::Asked&) {
        // Counts the entries on disk when the first request arrives; 2 means that it waited for
        // the one made after it.
        journaledAtFirst = OnDisk().at("journal").size();
        return ScriptedServer::Reply{R"({"events":{"money":500,"feather":20,"experience":0}})"};
    });
    bool isWrittenInPart = false;
    // Entries made inside the function are held back until it returns and then written together,
    // and no request may leave before that.
    Client().SendTogether([&] {
        Client().BuyTheme("3", "theme", "large", true, NewRequest());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // time enough for a request that has left
        // A kill now must find none of the deal on disk: its price comes with the last.
        isWrittenInPart = std::filesystem::exists(File()) && !OnDisk().at("journal").empty();
        Client().SetOfferEndDate("8", NewRequest());
    });
    Settle();

    EXPECT_FALSE(isWrittenInPart) << "a part of the deal was on disk without the rest";
    EXPECT_EQ(journaledAtFirst, 2u) << "the first left before the second was written";
    EXPECT_THAT(Outbox::Get().Entries(), IsEmpty());
}

TEST_F(OutboxTest, ALostAnswerLeavesItsEntry) {
    const ExpectedErrors failures;
    Outbox::Open(File());
    Client().UserId = ANN;
    // One answer cannot be read and the other is a failure. Neither tells whether the server
    // applied the request, so both entries have to stay for a later start.
    server.Answer("t=claim_pearl", {.body = "<html>", .status = 200});
    server.Answer("t=sell_item", {.status = 503});
    const Request pearl = NewRequest();
    pearl->settles = Amounts(0, 1);
    pearl->onError += Unowned([](const std::string&) {});
    Client().ClaimPearl("5", pearl);
    const Request sale = NewRequest();
    // Keeps the tries few, since the same 503 comes again.
    sale->retryCount = 1;
    sale->onError += Unowned([](const std::string&) {});
    Client().SellItem("3", sale);
    Settle();

    EXPECT_EQ(Outbox::Get().Entries().size(), 2u);
    EXPECT_EQ(Outbox::Get().Pending(Client().UserId), OutboxAmounts{}) << "settled without an answer";
    Outbox::Close();
    EXPECT_EQ(Reopened().Entries().size(), 2u);
}

// A wrong signature is checked before anything is applied, and this server will never take the request.
TEST_F(OutboxTest, ARequestThatTheServerWillNotSignOffSettlesAsRefused) {
    const ExpectedErrors failures("Request failed");
    Outbox::Open(File());
    Client().UserId = ANN;
    // A 403 with this error is final, unlike the 503 above: the entry goes, and the promised
    // feather is not booked.
    server.Answer("t=claim_pearl", {.body = R"({"error":"bad_signature"})", .status = 403});
    const Request pearl = NewRequest();
    pearl->settles = Amounts(0, 1);
    pearl->onError += Unowned([](const std::string&) {});
    Client().ClaimPearl("5", pearl);
    Settle();

    EXPECT_THAT(Outbox::Get().Entries(), IsEmpty()) << "it would stop every start until it is too old";
    EXPECT_EQ(Outbox::Get().Pending(Client().UserId), OutboxAmounts{});
}

TEST_F(OutboxTest, ADamagedOrHostileFileIsDroppedWithAWarning) {
    // Takes the content of a real file, with one pending amount and one entry, as the base for the
    // edited cases.
    const Json sound = [&] {
        Outbox outbox(File());
        outbox.AddPending(ANN, Amounts(-20, 0));
        outbox.Journal(Sync(ANN, Amounts(-5, 0)));
        return OnDisk();
    }();
    // Copies the base before changing it, so that a case carries its own change and none from the
    // cases before.
    const auto edited = [&](auto edit) {
        Json json = sound;
        edit(json);
        return json.dump();
    };
    // 2147483648 and -2147483649 lie one step beyond an int at either end. A `next` of 1 would
    // hand out an id that the journal already holds, and an entry may wait only for an earlier
    // one, not for itself.
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", sound.dump().substr(0, 40)},
        {"not JSON", "\x01\x02"},
        {"a list", "[]"},
        {"another format", edited([](Json& json) { json["format"] = 2; })},
        {"a mint", edited([](Json& json) { json["players"][ANN]["pending"][MONEY_AMOUNT] = 2147483648; })},
        {"a debt beyond an int", edited([](Json& json) { json["journal"][0]["settles"][EXP_AMOUNT] = -2147483649; })},
        {"a number that wraps", edited([](Json& json) {
             // Wrapped into a signed 64-bit number this would be -1, which is within the range, so
             // it has to be refused as the unsigned value that it is.
             json["players"][ANN]["pending"][FEATHER_AMOUNT] = std::numeric_limits<std::uint64_t>::max();
         })},
        {"a fraction", edited([](Json& json) { json["players"][ANN]["pending"][MONEY_AMOUNT] = 0.5; })},
        {"too few amounts", edited([](Json& json) { json["journal"][0]["carries"] = Json::array({1}); })},
        {"another host", edited([](Json& json) { json["journal"][0]["address"] = "http://elsewhere/?t=sync_cage&"; })},
        {"a line break", edited([](Json& json) { json["journal"][0]["body"] = "a=1\r\nHost: elsewhere"; })},
        {"an unjournaled command", edited([](Json& json) {
             // Both fields get the same command, so they agree with each other and the refusal is
             // due to the command itself.
             json["journal"][0]["command"] = json["journal"][0]["address"] = "t=rename_user_name&";
         })},
        {"a reused id", edited([](Json& json) { json["next"] = 1; })},
        {"waiting for a later entry",
         edited([](Json& json) { json["journal"][0]["after"] = json["journal"][0]["id"]; })},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        Files::WriteAtomically(File(), text);
        // Counted after the file is replaced, so that the warning found below comes from reading
        // this case.
        const std::size_t logged = LoggedLines().size();
        Outbox outbox = Reopened();
        ASSERT_GT(LoggedLines().size(), logged);
        EXPECT_THAT(LoggedLines().back(), testing::HasSubstr("cannot be read, and is dropped"));
        EXPECT_THAT(outbox.Entries(), IsEmpty());
        EXPECT_EQ(outbox.Pending(ANN), OutboxAmounts{});
        outbox.Commit();
        EXPECT_NO_THROW(Reopened()) << "the dropped file was not replaced";
    }
}

// The sync took the 40 coins in memory: sent while the file still says 40 pending, the next start would pay them again.
TEST_F(OutboxTest, ARequestWhoseEntryCannotBeWrittenWaitsForRoomAndThenLeavesOnce) {
    const ExpectedErrors noRoom("The outbox cannot be written");
    Outbox::Open(File());
    Client().UserId = ANN;
    Outbox::Get().AddPending(ANN, Amounts(40, 0));
    // Puts the 40 on disk while there is room; this is the state that a kill must still find
    // later.
    Outbox::CommitCurrent();
    FullDisk disk;

    const Request sync = NewRequest();
    // Moves the 40 from pending into an entry, but only in memory: the entry cannot be written, so
    // the request is held back.
    Client().SyncPendingOf(ANN, sync);
    Outbox::Get().AddPending(ANN, Amounts(5, 0));  // earned meanwhile
    // Two step ends follow each other, yet the disk is tried once in all and the dialog shown
    // once. Trying again is left to RetrySaving.
    Outbox::CommitCurrent();
    Outbox::CommitCurrent();
    Settle();
    EXPECT_THAT(server.Requests("t=sync_cage"), IsEmpty()) << "it left without being on disk";
    EXPECT_EQ(Reopened().Pending(ANN), Amounts(40, 0)) << "a kill now must find the snapshot from before";
    EXPECT_THAT(Reopened().Entries(), IsEmpty());
    EXPECT_EQ(game->Count("ShowCannotSaveDialog disk"), 1) << "told once at the end of the step";
    EXPECT_EQ(disk.tries, 1) << "the step ends try a full disk again";

    Client().RetrySaving();
    Settle();
    EXPECT_THAT(server.Requests("t=sync_cage"), IsEmpty());
    EXPECT_EQ(game->Count("ShowCannotSaveDialog disk"), 2) << "a Retry that fails tells again";

    disk.hasRoom = true;
    // The entry is written now, which frees the request to leave, once and with the 40 that it
    // took.
    Client().RetrySaving();
    Settle();
    ASSERT_EQ(server.Requests("t=sync_cage").size(), 1u);
    EXPECT_THAT(server.Requests("t=sync_cage").front().body, testing::HasSubstr("sending_money=40"));
    EXPECT_EQ(game->Count("ShowCannotSaveDialog"), 2);
    Outbox::CommitCurrent();
    EXPECT_THAT(Reopened().Entries(), IsEmpty());
    // The 40 went with the sync and are settled; the 5 earned meanwhile were not part of it and
    // are still pending.
    EXPECT_EQ(Reopened().Pending(ANN), Amounts(5, 0));
}

// A full disk refuses the other files too, which keep what they held: the settings, which say who plays, and the goals'
// progress. The Retry that finds room writes them with the outbox, so that a kill then leaves all that the game held.
TEST_F(OutboxTest, ARetryThatFindsRoomWritesTheSettingsAndTheGoalsToo) {
    const ExpectedErrors noRoom;
    Outbox::Open(File());
    PreferenceManager& preferences = PreferenceManager::getInstance();
    // Gives the settings and the goals a known state on disk before writes are refused.
    preferences.SetGoalVersion(1);
    SettingsStore::Save();
    DbAdapter::GetInstance().GetAllGoals();
    const std::filesystem::path goals = dataFolder.GetPath() / "goals/goals.txt";
    const std::string goalsBefore = Files::Read(goals);
    FullDisk disk(FullDisk::Refused::EveryFile);

    Outbox::Get().AddPending(ANN, Amounts(40, 0));
    preferences.SetGoalVersion(2);
    const auto goal = std::make_shared<GoalData>(GoalJson());
    goal->CurCount = 3;
    DbAdapter::GetInstance().CreateOrUpdateGoal(goal);
    // Both saves fail, so version 2 and the progress of 3 are in memory alone, with the older
    // values still on disk.
    EXPECT_FALSE(SettingsStore::Save());
    EXPECT_FALSE(DbAdapter::SaveNow());
    Client().RetrySaving();
    // The outbox, the settings and the goals all wait for room, but the player is told once.
    EXPECT_EQ(game->Count("ShowCannotSaveDialog disk"), 1);
    EXPECT_EQ(Files::Read(goals), goalsBefore) << "the goal file is not what it was";

    disk.hasRoom = true;
    Client().RetrySaving();
    EXPECT_EQ(game->Count("ShowCannotSaveDialog disk"), 1);
    EXPECT_FALSE(SettingsStore::IsFailing());
    // What a kill leaves now.
    const std::string goalsAfterRetry = Files::Read(goals);
    EXPECT_EQ(Reopened().Pending(ANN), Amounts(40, 0));
    // Settings and goals are taken from disk again from here on, so the 2 and the 3 below do not
    // come from memory.
    SettingsStore::Reload();
    EXPECT_EQ(preferences.GetGoalVersion(), 2);
    DbAdapter::ClearInstance();
    ASSERT_TRUE(DbAdapter::GetInstance().GetAllGoals());
    EXPECT_EQ(DbAdapter::GetInstance().GetAllGoals()->at(0)->CurCount, 3);
    EXPECT_EQ(goalsAfterRetry, Files::Read(goals));
}

TEST_F(OutboxTest, ItNeverWritesWhatTheNextStartWouldDropAndWritesAgainOnceThereIsRoom) {
    const ExpectedErrors tooMuch("The outbox cannot be written");
    struct Case {
        const char* name;
        std::size_t bodySize;
        /// Journaled before the first write.
        std::size_t unwritten;
    };
    // A small body, and the largest that a request may have.
    const Case cases[] = {{"a journal too long", 20, Outbox::LONGEST_JOURNAL - 3},
                          {"a file too large", 256 * 1024, Outbox::LARGEST_FILE / (256 * 1024) - 3}};
    for (const auto& [name, bodySize, unwritten] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove(File());
        Outbox outbox(File());
        Outbox::Entry entry = Sync(ANN, {});
        entry.body = std::string(bodySize, 'a');
        // The false journals without writing, which brings the outbox close to its limit without a
        // growing file being written for each entry.
        for (std::size_t i = 0; i < unwritten; ++i) outbox.Journal(entry, false);
        // Adds and writes one entry at a time until Commit refuses. The check of the size ends the
        // loop even if that never happens.
        while (outbox.Entries().size() <= Outbox::LONGEST_JOURNAL && outbox.Journal(entry, false) != 0 &&
               outbox.Commit()) {
            continue;
        }
        EXPECT_EQ(outbox.LastFailure(), Outbox::WriteFailure::TooMuch);
        // The last entry is the one too many: the file still holds those before it, hence the size
        // less one below.
        EXPECT_FALSE(outbox.IsOnDisk(outbox.Entries().back().id));
        EXPECT_TRUE(outbox.IsOnDisk(outbox.Entries().front().id));
        const std::size_t written = outbox.Entries().size() - 1;
        EXPECT_LE(written, Outbox::LONGEST_JOURNAL);
        EXPECT_GT(written, 10u);

        const std::size_t logged = LoggedLines().size();
        EXPECT_EQ(Reopened().Entries().size(), written) << "the next start dropped the file";
        EXPECT_EQ(LoggedLines().size(), logged);

        // With the oldest entry gone there are again as many as the file held before, so the
        // refused one now fits.
        outbox.Settle(outbox.Entries().front().id, true);  // an answer makes room
        EXPECT_TRUE(outbox.Commit());
        EXPECT_EQ(Reopened().Entries().size(), written);
        EXPECT_TRUE(outbox.IsOnDisk(outbox.Entries().back().id));
    }
}

// Client and server keep one window: what a start sends again, the server still takes as the repeat that it is. The
// server counts the window from when it applied the request, which is no earlier than when the entry was journaled, and
// forgets the request as soon as it is as old as the window.
TEST_F(OutboxTest, WhatAStartSendsAgainTheServerAppliesNoMore) {
    // The server reads the same clock as the client, so both sides count the window in the same
    // seconds.
    backend::LocalServer local(
        {.dataFolder = dataFolder.GetPath() / "server",
         .contentFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "../share/nestvale/content",
         .salt = SALT,
         .clock = [this] { return clock->UtcSeconds(); },
         .seed = 1});
    UseGameHost(local.BaseAddress());
    const backend::Id player = local.CreatePlayer();
    const auto coins = [&] { return local.ReadPlayer(player).coins; };
    const std::int64_t before = coins();

    // Each is applied, a second apart, and its answer lost.
    Outbox::Open(File());
    httplib::Client direct(local.BaseAddress());
    // A different `r`, with the signature that goes with it, makes two separate requests, so the
    // server applies both.
    for (const int r : {1, 2}) {
        const Outbox::Entry entry{.player = std::to_string(player),
                                  .command = Command::SYNC_CAGE,
                                  .method = "POST",
                                  .address = fmt::format("t=sync_cage&user_id={}&sig={}&r={}", player,
                                                         backend::Md5(fmt::format("{}{}{}", r, SALT, player)), r),
                                  .body = "&sending_money=40"};
        Outbox::Get().Journal(entry);
        // Sent past the client, so the outbox never hears of the answer and keeps the entry, as if
        // the answer had been lost.
        const httplib::Result applied =
            direct.Post("/apps/nestvale/api.php?" + entry.address, entry.body, "application/x-www-form-urlencoded");
        ASSERT_TRUE(applied && applied->status == 200);
        clock->AdvanceSeconds(1);
    }
    ASSERT_EQ(coins(), before + 80);
    // Say the window is W seconds and the first entry was journaled at second 0. The loop took 2
    // seconds, so the clock now stands at W: the first entry is W old and the second W - 1, one on
    // each side of the limit.
    clock->AdvanceSeconds(static_cast<double>(Outbox::REPEAT_WINDOW_SECONDS) - 2);

    bool isDone = false;
    // Goes through the journal as a start would: the entry that is too old is dropped, and the
    // younger one is sent again. Were either applied a second time, the coins would be up by 120
    // and not by 80.
    SendUnanswered(Unowned([&] { isDone = true; }));
    RunUntil([&] { return isDone; });
    EXPECT_THAT(Outbox::Get().Entries(), IsEmpty());
    EXPECT_EQ(coins(), before + 80) << "the first is dropped and the second applied no more";
}

}  // namespace
}  // namespace nestvale::test
