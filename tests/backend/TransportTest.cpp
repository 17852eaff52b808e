#include <csignal>
#include <cstdio>
#include <future>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include "backend/TestServer.h"

namespace backend::test {
namespace {

using TransportTest = ServerTest;

const Json PURCHASE = {{"item_id", 501}, {"free", 0}, {"position", "dir:1,x:10,y:20"}};

TEST_F(TransportTest, TakesTheClientsOddFormsAndCompressesOnRequest) {
    const std::string check = Client{ann.port}.Compose("check_new_user").address;
    const Reply known = Get(ann.port, check + "&jexp=aa01&&quorvane_id=-1");
    EXPECT_EQ(known.Parsed(), (Json{{"status", 1}, {"user_id", ann.id}}));
    EXPECT_EQ(known.encoding, "gzip");
    EXPECT_EQ(Get(ann.port, check + "&jexp=cc03").Parsed().at("status"), 0);

    EXPECT_TRUE(Post(ann.port, {ann.Compose("add_cage").address, "cage_index=1"}).Parsed().contains("user_cage"));
    EXPECT_EQ(Get(ann.port, "/generate_204").status, 204);
    EXPECT_EQ(Get(ann.port, "/apps/nestvale/api.php?").status, 200);
    EXPECT_EQ(ann.Try("no_such_word").status, REFUSED);
}

TEST_F(TransportTest, TakesALongSyncButNotAnEndlessBody) {
    EXPECT_EQ(ann.Try("sync_cage", {{"padding", std::string(30'000, 'x')}}).status, 200);
    EXPECT_EQ(ann.Try("sync_cage", {{"padding", std::string(300'000, 'x')}}).status, 413);
}

TEST_F(TransportTest, AWrongSignatureChangesNothing) {
    const Json before = Snapshot(ann);
    EXPECT_EQ(Post(ann.port, ann.Compose("buy_item", PURCHASE, "wrong")).status, 403);

    Request borrowed = bob.Compose("buy_item", PURCHASE);
    const std::string bobsId = fmt::format("&user_id={}", bob.id);
    borrowed.address.replace(borrowed.address.find(bobsId), bobsId.size(), fmt::format("&user_id={}", ann.id));
    EXPECT_EQ(Post(ann.port, borrowed).status, 403);

    bob.Send("sync_cage", {{"user_id", ann.id}, {"sending_money", -5}});
    EXPECT_EQ(Snapshot(ann), before);
}

TEST_F(TransportTest, ARepeatedPurchaseIsAppliedOnceAndAnsweredWithFreshEvents) {
    const std::size_t items = ann.Cage().at("items").size();
    const Request purchase = ann.Compose("buy_item", PURCHASE);
    server->AfterExchange([](Exchange& exchange) { exchange.drop = true; });
    EXPECT_EQ(Post(ann.port, purchase).status, 0);
    server->AfterExchange(nullptr);

    const Json events = ann.Send("sync_cage", {{"sending_money", 7}}).at("events");
    std::vector<std::future<Reply>> retries;
    for (int i = 0; i < 3; ++i) retries.push_back(std::async(std::launch::async, Post, ann.port, purchase));
    for (auto& retry : retries) {
        const Json answer = retry.get().Parsed();
        EXPECT_EQ(answer.at("item").at("user_item_id"), ann.ItemId(static_cast<int>(items)));
        EXPECT_EQ(answer.at("events"), events);
    }
    EXPECT_EQ(ann.Cage().at("items").size(), items + 1);
}

/// Sends a request whose answer is lost on the way back, as to a game that is killed while it waits.
void SendAndLoseTheAnswer(LocalServer& server, int port, const Request& request) {
    server.AfterExchange([](Exchange& exchange) { exchange.drop = true; });
    EXPECT_EQ(Post(port, request).status, 0);
    server.AfterExchange(nullptr);
}

// A client sends again at its next start what it never saw answered, for as long as its outbox keeps it, though the
// player has played on elsewhere meanwhile, and whoever else has played.
TEST_F(TransportTest, ARepeatIsAppliedOnceForAsLongAsTheClientMaySendIt) {
    constexpr Seconds MINUTE = 60;
    constexpr Seconds WINDOW = 30 * DAY;
    struct Row {
        Seconds away;
        int changesElsewhere;
        std::int64_t coinsAfter;
    };
    const std::vector<Row> rows = {
        {DAY, 0, 540},        {29 * MINUTE, 200, 540}, {31 * MINUTE, 200, 540}, {DAY, 250, 540},
        {7 * DAY, 2000, 540}, {WINDOW - 1, 0, 540},    {WINDOW, 0, 580},  // the client sends nothing that old again, so
                                                                          // the server forgets it
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto [away, changesElsewhere, coinsAfter] = rows[row];
        SCOPED_TRACE(fmt::format("away {} s, {} changes elsewhere", away, changesElsewhere));
        const Client player = Client::Register(ann.port, fmt::format("dd{:02}", row));
        server->EditPlayer(player.id, [](Player& stored) { stored.coins = 500; });
        const auto coins = [&] { return server->ReadPlayer(player.id).coins; };

        const Request sync = player.Compose("sync_cage", {{"sending_money", 40}});
        SendAndLoseTheAnswer(*server, ann.port, sync);
        ASSERT_EQ(coins(), 540);

        now += away;
        for (int i = 0; i < changesElsewhere; ++i) {
            player.Send("sync_cage", {{"sending_exp", 1}});
            if (i % 10 == 0) bob.Send("sync_cage", {{"sending_exp", 1}});
        }
        const Reply again = Post(ann.port, sync);
        ASSERT_EQ(again.status, 200);
        EXPECT_EQ(coins(), coinsAfter);
        EXPECT_FALSE(again.Parsed().contains("error"));
        EXPECT_EQ(again.Parsed().at("events").at("money"), coinsAfter) << "the events of a repeat are fresh";
    }
}

// An older server kept whole answers for up to 30 days and no digests: what it applied stays applied once.
TEST_F(TransportTest, ARepeatOfWhatAnOlderServerAppliedIsAppliedNoMore) {
    const auto coins = [&] { return server->ReadPlayer(ann.id).coins; };
    const Request sync = ann.Compose("sync_cage", {{"sending_money", 3}});
    const Request answered = ann.Compose("buy_item", PURCHASE);
    SendAndLoseTheAnswer(*server, ann.port, sync);
    SendAndLoseTheAnswer(*server, ann.port, answered);
    const std::int64_t before = coins();
    const std::size_t items = ann.Cage().at("items").size();
    server.reset();
    {
        SQLite::Database database((dataFolder / "server.sqlite").string(), SQLite::OPEN_READWRITE);
        database.exec("DELETE FROM applied");
        database.exec(fmt::format("UPDATE answers SET time = {}", now - 2 * DAY));
    }
    now += DAY;
    server = std::make_unique<LocalServer>(ServerOptions{.dataFolder = dataFolder,
                                                         .contentFolder = ProgramFolder() / "../share/nestvale/content",
                                                         .salt = SALT,
                                                         .clock = [this] { return now.load(); },
                                                         .seed = 1});
    ann.port = bob.port = server->Port();
    for (const Request& request : {sync, answered}) EXPECT_EQ(Post(ann.port, request).status, 200);
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(ann.Cage().at("items").size(), items);
}

// A purchase is charged once, and a repeat whose whole answer is forgotten still tells the client that it was made, as
// a command with a status says so too.
TEST_F(TransportTest, APurchaseSentAgainLongAfterIsChargedOnceAndAnsweredAsDone) {
    const auto coins = [&] { return server->ReadPlayer(ann.id).coins; };
    const std::size_t items = ann.Cage().at("items").size();
    const Request purchase = ann.Compose("buy_item", PURCHASE);
    const std::int64_t before = coins();
    SendAndLoseTheAnswer(*server, ann.port, purchase);
    const std::int64_t paid = before - coins();
    ASSERT_GT(paid, 0);

    const Request stored =
        ann.Compose("set_inventory_flag",
                    {{"type", "item"}, {"id", ann.ItemId(0)}, {"flag_value", 1}, {"inventory_cage_id", ann.cage}});
    EXPECT_EQ(Post(ann.port, stored).Parsed().at("status"), "ok");

    now += 3 * DAY;
    for (int i = 0; i < 300; ++i) ann.Send("sync_cage", {{"sending_exp", 1}});
    const Json again = Post(ann.port, purchase).Parsed();
    EXPECT_EQ(coins(), before - paid);
    EXPECT_EQ(ann.Cage().at("items").size(), items);  // one bought, one stored
    // Only the balances: a repeat is no change of its own, so it stands one before the sync that follows it.
    const auto balances = [](Json events) {
        events.erase("change");
        events.erase("applied");
        return events;
    };
    const Json fresh = ann.Send("sync_cage").at("events");
    EXPECT_EQ(again.size(), 1U);
    EXPECT_EQ(balances(again.at("events")), balances(fresh));
    EXPECT_EQ(again.at("events").at("change").get<std::int64_t>() + 1, fresh.at("change").get<std::int64_t>());
    EXPECT_EQ(Post(ann.port, stored).Parsed().at("status"), "ok");
    EXPECT_EQ(ann.Cage().at("items").size(), items);
}

// What the server keeps of a player grows by a bounded number of changes a day. Beyond them a changing command is
// refused and applies nothing, while a repeat of one that was applied is answered as ever, other players play on, and
// the next day the refused one is applied once.
TEST_F(TransportTest, APlayersChangesBeyondTheDayBoundAreRefusedAndApplyNothing) {
    constexpr int BOUND = 5;
    server.reset();
    server = std::make_unique<LocalServer>(ServerOptions{.dataFolder = dataFolder,
                                                         .contentFolder = ProgramFolder() / "../share/nestvale/content",
                                                         .salt = SALT,
                                                         .clock = [this] { return now.load(); },
                                                         .seed = 1,
                                                         .changesPerDay = BOUND});
    bob.port = server->Port();
    now = (now / DAY + 1) * DAY - 3600;  // an hour before midnight
    const Client player = Client::Register(bob.port, "ee01");
    const auto coins = [&] { return server->ReadPlayer(player.id).coins; };
    const std::int64_t start = coins();

    for (int i = 1; i < BOUND; ++i) player.Send("sync_cage", {{"sending_money", 1}});
    const Request last = player.Compose("sync_cage", {{"sending_money", 1}});
    SendAndLoseTheAnswer(*server, bob.port, last);
    ASSERT_EQ(coins(), start + BOUND);

    const Json before = Snapshot(player);
    const Request beyond = player.Compose("sync_cage", {{"sending_money", 100}});
    const Json flag = {
        {"type", "item"}, {"id", player.ItemId(0)}, {"flag_value", 1}, {"inventory_cage_id", player.cage}};
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Reply refused = Post(bob.port, beyond);
        EXPECT_EQ(refused.status, REFUSED);
        EXPECT_EQ(refused.Parsed().value("error", ""), "too_many_changes");
        EXPECT_EQ(player.Status("set_inventory_flag", flag), "too_many_changes");
        EXPECT_EQ(Post(bob.port, last).status, 200) << "a repeat of one applied is answered";
    }
    EXPECT_EQ(Snapshot(player), before);
    EXPECT_EQ(bob.Try("sync_cage", {{"sending_money", 1}}).status, 200);

    now += 3600;
    EXPECT_EQ(Post(bob.port, beyond).status, 200);
    EXPECT_EQ(Post(bob.port, beyond).status, 200);
    EXPECT_EQ(Post(bob.port, last).status, 200);
    EXPECT_EQ(coins(), start + BOUND + 100);
}

// A client keeps the newest balances of those that come out of order, and leaves out what a listed request carries.
TEST_F(TransportTest, EachAnswerNumbersThePlayersChangesAndNamesTheRequestsOfTheNewest) {
    const auto numberOf = [](const Request& request) {
        const std::size_t start = request.address.find("&r=") + 3;
        return std::stoll(request.address.substr(start, request.address.find('&', start) - start));
    };
    const auto order = [](const Json& answer) {
        const Json& events = answer.at("events");
        return std::pair(events.at("change").get<std::int64_t>(),
                         events.at("applied").get<std::vector<std::int64_t>>());
    };
    const auto [first, none] = order(ann.Send("get_cage_info"));
    EXPECT_EQ(ann.UserInfo().at("change"), first);

    std::vector<std::int64_t> numbers;
    for (int i = 0; i < 40; ++i) {
        const Request sync = ann.Compose("sync_cage", {{"sending_money", 1}});
        numbers.insert(numbers.begin(), numberOf(sync));
        const Json answer = Post(ann.port, sync).Parsed();
        EXPECT_EQ(order(answer).first, first + i + 1);
        EXPECT_EQ(order(Post(ann.port, sync).Parsed()), order(answer)) << "a repeat is no change";
    }
    bob.Send("sync_cage", {{"sending_money", 1}});
    EXPECT_EQ(ann.Try("add_cage", {{"cage_index", 99}}).status, REFUSED);
    EXPECT_EQ(ann.Status("leave_clan", {{"clan_id", 1}}), "not_a_member");
    numbers.resize(32);
    EXPECT_EQ(order(ann.Send("get_cage_info")), std::pair(first + 40, numbers));

    server.reset();
    server = std::make_unique<LocalServer>(ServerOptions{
        .dataFolder = dataFolder, .contentFolder = ProgramFolder() / "../share/nestvale/content", .salt = SALT});
    ann.port = server->Port();
    EXPECT_EQ(order(ann.Send("get_cage_info")), std::pair(first + 40, numbers)) << "the numbers are stored";
    EXPECT_EQ(ann.UserInfo().at("change"), first + 40);
}

TEST_F(TransportTest, ARepeatedFirstStartMakesOnePlayer) {
    const Request start = Client{ann.port}.Compose("get_user_info", {{"ormsted", "cc03"}, {"update_user_id", 1}});
    EXPECT_EQ(Post(ann.port, start).Parsed().at("user_info").at("uid"),
              Post(ann.port, start).Parsed().at("user_info").at("uid"));
    EXPECT_EQ(server->PlayerIds().size(), 3U);
}

TEST_F(TransportTest, AnAnswerFromTheHookStandsInForTheCommand) {
    const Json before = Snapshot(ann);
    server->BeforeExchange([](Exchange& exchange) { exchange.status = exchange.command == "buy_item" ? 503 : 0; });
    EXPECT_EQ(ann.Try("buy_item", PURCHASE).status, 503);
    EXPECT_EQ(Snapshot(ann), before);
}

TEST_F(TransportTest, AMalformedParameterIsRefusedAndUndoesTheWholeCommand) {
    const std::vector<std::pair<std::string, Json>> requests = {
        {"sync_cage", {{"sending_money", 5}, {"sending_exp", "1e3"}}},
        {"sync_cage", {{"sending_money", "99999999999999999999"}}},
        {"sync_cage", {{"sending_money", 5}, {"parrots", "[{"}}},
        {"sync_cage", {{"sending_money", 5}, {"parrots", "[3]"}}},
        {"sync_cage", {{"items", std::string(20'000, '[') + std::string(20'000, ']')}}},
        {"sync_cage", {{"items", Json::array({{{"user_item_id", ann.ItemId(2)}, {"value", "nan"}}})}}},
        {"sync", {{"sync", R"({"claimed_goals":[1,{}]})"}}},
        {"buy_parrot", {{"parrot_id", 11}, {"stage", "teenage"}, {"gender", 7}}},
        {"buy_parrot", {{"parrot_id", 11}, {"stage", "teenage"}, {"gender", 1}, {"name", "\xFF\xFE"}}},
        {"buy_item", {{"item_id", 9999}}},
        {"breeding_new", {{"mother_id", ann.BirdId(0)}, {"father_id", ann.BirdId(1)}, {"breed_type", 6}}},
        {"sell_item", {{"user_item_id", "1 OR 1=1"}}},
    };
    const Json before = Snapshot(ann);
    for (const auto& [word, params] : requests) {
        const Reply reply = ann.Try(word, params);
        EXPECT_EQ(reply.status, REFUSED) << word << " " << reply.body;
        EXPECT_TRUE(reply.Parsed().contains("error"));
    }
    EXPECT_EQ(Snapshot(ann), before);
}

TEST_F(TransportTest, SqlInATextIsOnlyText) {
    const std::string name = "x'); DROP TABLE players; -- & 100%";
    EXPECT_EQ(ann.Send("rename_user_name", {{"update_name", name}}).at("name"), name);
    for (const char* trick : {"' OR '1'='1", "_", "%%"}) {
        EXPECT_THAT(bob.Send("search_user_by_name", {{"search_text", trick}}).at("users"), ::testing::IsEmpty());
        EXPECT_THAT(bob.Send("search_clan", {{"search_text", trick}}).at("clans"), ::testing::IsEmpty());
        EXPECT_EQ(bob.Send("check_new_user", {{"jexp", trick}}).at("status"), 0);
    }
    EXPECT_EQ(bob.Send("search_user_by_name", {{"search_text", "drop table"}}).at("users").at(0).at("name"), name);
}

TEST_F(TransportTest, NoPathLeavesTheServedFolder) {
    EXPECT_EQ(Get(ann.port, "/apps/nestvale/birds/11.png").status, 200);
    for (const char* path : {"../config.json", "%2e%2e/config.json", "birds/..%2F..%2Fworld.json", "/etc/passwd",
                             "../../../../../../../../../../etc/passwd", "birds/11.png%00.txt", "birds"}) {
        EXPECT_EQ(Get(ann.port, std::string("/apps/nestvale/") + path).status, 404) << path;
    }
    EXPECT_EQ(ann.Send("supported_language_texts", {{"language", "../config"}}).at("language"), "English");
}

TEST_F(TransportTest, APortInUseIsAnError) {
    EXPECT_THAT([this] { LocalServer({.dataFolder = dataFolder, .port = server->Port()}); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("Cannot listen")));
}

/// The server's own program, until it is killed without warning.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder) {
        const auto command = fmt::format("echo $$; NESTVALE_SALT={} exec '{}' --data-dir '{}'", SALT,
                                         (ProgramFolder() / "nestvale-server").string(), dataFolder.string());
        output = popen(command.c_str(), "r");
        if (!output || std::fscanf(output, "%d Listening on http://127.0.0.1:%d", &pid, &port) != 2) {
            throw std::runtime_error("The server did not start");
        }
    }
    ~ServerProcess() {
        kill(pid, SIGKILL);
        pclose(output);
    }

    int port = 0;

private:
    std::FILE* output;
    int pid = 0;
};

TEST_F(TransportTest, EveryAnsweredCommandSurvivesAKill) {
    std::optional<ServerProcess> process(dataFolder / "alone");
    Client player = Client::Register(process->port, "dd04");
    const int coins = player.UserInfo().at("money");

    // Earns a coin at a time until the server dies under it.
    std::atomic<int> answered = 0;
    Request last;
    auto earner = std::async(std::launch::async, [&] {
        while (Post(player.port, last = player.Compose("sync_cage", {{"sending_money", 1}})).status == 200) ++answered;
    });
    while (answered < 10 && earner.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) continue;
    process.reset();
    earner.get();

    // Whether or not the unanswered one was applied, its retry makes it count once.
    player.port = process.emplace(dataFolder / "alone").port;
    EXPECT_GE(answered, 10);
    EXPECT_EQ(Post(player.port, last).Parsed().at("events").at("money"), coins + answered + 1);
}

}  // namespace
}  // namespace backend::test
