/*
 * Exercises the whole path of a game request: the queue, the sending with its retries and network
 * probes, the reading of the answer, the handlers and the dialogs. A test scripts the server's
 * answers, sends a request, often one made by Listen, and lets it finish with Settle; `heard` then
 * holds the outcomes in the order in which the handlers ran. Timeouts and pauses follow the
 * fixture's clock, which a test advances or tells to skip waits.
 */
#include <set>

#include <fmt/format.h>
#include <zlib.h>

#include "data/UserData.h"
#include "support/ExpectedErrors.h"
#include "support/core/ClientFixture.h"
#include "util/Util.h"

namespace nestvale::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// zlib reads the wrapper from the window size: 15 + 16 = 31 writes a gzip header and trailer,
// while -15 writes bare deflate data without either.
constexpr int GZIP = MAX_WBITS + 16;
constexpr int RAW_DEFLATE = -MAX_WBITS;
constexpr char EVENTS[] = R"({"events":{"money":500,"feather":20,"experience":0}})";

// Packs in a single deflate call, which works because deflateBound gives room for the worst case;
// the string is then cut to the bytes really written.
std::string Compress(std::string text, int window) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, window, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(text.data());
    stream.avail_in = text.size();
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = packed.size();
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

class ExchangeTest : public ClientFixture {
protected:
    /// A request that notes its outcomes in `heard`; without `withErrorHandler` it gets the default one.
    Request Listen(bool withErrorHandler = true) {
        Request request = NewRequest(this, [this](const Json& answer) { heard.push_back("success " + answer.dump()); });
        if (withErrorHandler) {
            request->onError +=
                OnMainThread(this, [this](const std::string& text) { heard.push_back("error " + text); });
        }
        // Added with or without an error handler, so that `heard` shows the end of the exchange in
        // both cases.
        request->onCompleted +=
            OnMainThread(this, [this](bool answered) { heard.push_back(answered ? "answered" : "unanswered"); });
        return request;
    }

    // A 503 from the probe counts as no network, although the server goes on answering game
    // requests.
    void GoOffline() { server.Answer(PROBE, {.status = 503}); }
    std::size_t Attempts() const { return server.Requests("?t=").size(); }
    std::size_t Probes() const { return server.Requests(PROBE).size(); }

    std::vector<std::string> heard;
};

TEST_F(ExchangeTest, RequestsStartInOrderAndAtMostThreeAreInFlight) {
    server.Hold(API);
    for (int cage = 0; cage < 5; ++cage) Client().CleanCage(std::to_string(cage), Listen());

    // Three are in flight at first, and each released answer lets exactly one more start: 3, 4, 5.
    for (const std::size_t expected : {3, 4, 5}) {
        RunUntil([&] { return Attempts() >= expected; });
        // Gives a request too many 50 ms of real time to show itself; the false says that work is
        // still open.
        EXPECT_FALSE(HttpClientManager::WaitForNetwork(50ms));
        ASSERT_EQ(Attempts(), expected);
        server.Release(1);
    }
    server.ReleaseAll();
    Settle();

    std::vector<std::string> started;
    // The log gives the order of starting, which the server cannot: the first three requests may
    // arrive in any order.
    for (const std::string& line : LoggedLines()) {
        if (line.find("Sending Request") != line.npos)
            started.push_back(Util::Split(line, "user_cage_id=").at(1).substr(0, 1));
    }
    EXPECT_THAT(started, ElementsAre("0", "1", "2", "3", "4"));
    // The fourth to arrive is the first that had to wait for a free place, so its number is
    // certain.
    EXPECT_THAT(server.Requests().at(3).target, HasSubstr("user_cage_id=3"));
    EXPECT_EQ(std::ranges::count(heard, "answered"), 5);
    EXPECT_EQ(Probes(), 0u);
}

TEST_F(ExchangeTest, CompressedAnswersAreInflatedAndTheRawTextComesFirst) {
    const std::string text = "[\"" + std::string(100'000, 'x') + "\"]";
    // Besides plain text, the cases cover a gzip name in mixed case, and headerless deflate data
    // under a 302, which still counts as an answer.
    for (const ScriptedServer::Reply& reply :
         std::vector<ScriptedServer::Reply>{{text, 200, "identity"},
                                            {Compress(text, GZIP), 200, "X-GZip"},
                                            {Compress(text, RAW_DEFLATE), 302, "deflate"}}) {
        heard.clear();
        server.Answer(API, reply);
        const Request request = Listen();
        request->onGetStringResponse += OnMainThread(this, [this](const std::string& raw) { heard.push_back(raw); });
        Client().GetGoals(request);
        Settle();
        // Compared inside EXPECT_TRUE, so that a failure prints the encoding and not the 100,004
        // characters of the text.
        EXPECT_TRUE(heard == (std::vector<std::string>{text, "success " + text, "answered"})) << reply.contentEncoding;
    }
}

TEST_F(ExchangeTest, EventsAreMergedAfterTheSuccessHandlers) {
    UserData& profile = UseProfile();
    server.Answer(API, {EVENTS});
    // The handler writes 1 and the events write 500. Were the events merged first, the coins would
    // end at 1.
    Client().GetGoals(NewRequest(this, [&] { profile.coin = 1; }));
    Settle();
    EXPECT_EQ(profile.coin, 500);
}

TEST_F(ExchangeTest, AFailingSuccessHandlerStopsThoseBehindItAndTheEvents) {
    const ExpectedErrors errors;
    UserData& profile = UseProfile();
    profile.id = "77";
    server.Answer(API, {EVENTS});
    const Request request = NewRequest();
    request->onSuccess += Unowned([] { throw std::runtime_error("broken"); });
    request->onSuccess += OnMainThread(this, [] { ADD_FAILURE(); });
    Client().GetGoals(request);
    Settle();

    EXPECT_NE(profile.coin, 500);
    // The exception ends like an unreadable answer: first the alert, then a report, which carries
    // the id of the current profile.
    EXPECT_THAT(game->Calls(), ElementsAre("ShowFailureAlert", StartsWith("Notify")));
    EXPECT_EQ(game->LastReportedUser().id, "77");
}

TEST_F(ExchangeTest, AnUnreadableAnswerEndsInTheAlertAndAReport) {
    const ExpectedErrors errors;
    const std::string gzip = Compress("{}", GZIP);
    // The shortened gzip loses the last four of its eight trailer bytes: the data are complete,
    // but the stream never reaches its end.
    const std::vector<ScriptedServer::Reply> replies = {
        {"<html>Sign in</html>"}, {""}, {"null"}, {"7"}, {gzip.substr(0, gzip.size() - 4), 200, "gzip"},
        {gzip, 200, "br"}};
    int failures = 0;
    for (const auto& reply : replies) {
        heard.clear();
        server.Answer(API, reply);
        Client().GetGoals(Listen());
        Settle();
        // The error handler stays silent here: it hears of requests that failed or were refused,
        // not of content that cannot be read.
        EXPECT_THAT(heard, ElementsAre("unanswered")) << reply.body;
        EXPECT_EQ(game->Count("ShowFailureAlert"), ++failures);
        EXPECT_EQ(game->Count("Notify"), failures);
    }
    // One attempt per reply, so an unreadable answer is not asked for again.
    EXPECT_EQ(Attempts(), replies.size());
}

TEST_F(ExchangeTest, AnUnreadableAnswerWhileOfflineEndsInTheQuitDialogWithoutAReport) {
    const ExpectedErrors errors("No internet connection");
    GoOffline();
    // This is valid JSON, but `events` is a list where EVENTS has an object.
    server.Answer(API, {R"({"events":[]})"});
    Client().GetGoals(Listen());
    Settle();
    EXPECT_THAT(game->Calls(), ElementsAre("ShowFailureDialog"));
}

TEST_F(ExchangeTest, ARefusedStatusGoesToTheErrorHandlersOrElseTheDefaultOne) {
    const ExpectedErrors errors("Bad response");
    server.Answer(API, {"", 204});
    Client().GetGoals(Listen());
    Settle();
    EXPECT_THAT(heard, ElementsAre("error Bad response from server..", "unanswered"));
    EXPECT_THAT(game->Calls(), IsEmpty());

    // Without a handler of its own the request falls to the default one, which shows an alert
    // while online and the dialog about the missing network while offline.
    Client().GetGoals(Listen(false));
    Settle();
    GoOffline();
    Client().GetGoals(Listen(false));
    Settle();
    EXPECT_THAT(game->Calls(), ElementsAre("ShowFailureAlert", "ShowNoNetworkDialog"));
}

TEST_F(ExchangeTest, AFailingServerIsTriedTwentyTimesWithoutAPause) {
    const ExpectedErrors errors("Request failed");
    server.Answer(API, {.status = 500});
    Client().GetGoals(Listen());
    Settle();

    // There is one probe to each failed attempt. It finds the network up, so the next attempt
    // starts without waiting.
    EXPECT_EQ(Attempts(), 20u);
    EXPECT_EQ(Probes(), 20u);
    EXPECT_EQ(clock->TotalWaited(), 0s);
    EXPECT_THAT(heard, ElementsAre(StartsWith("error Request failed\n requestString : http"), "unanswered"));
    EXPECT_THAT(game->Calls(), ElementsAre("ShowFailureDialog"));
}

TEST_F(ExchangeTest, WhilePausedOnlyTheCompletionAndTheFinalDialogRemain) {
    const ExpectedErrors errors("Request failed");
    game->gamePaused = true;
    const Request request = Listen();
    request->retryCount = 0;
    Client().GetGoals(request);
    Settle();

    EXPECT_EQ(Attempts(), 0u);
    // The "error" line that Listen would add is missing: a paused game hears of the end, but not
    // of the reason.
    EXPECT_THAT(heard, ElementsAre("unanswered"));
    EXPECT_THAT(game->Calls(), ElementsAre("ShowFailureDialog"));
}

TEST_F(ExchangeTest, OfflineItProbesThreeTimesBeforeEachOfFiveDialogs) {
    const ExpectedErrors errors("Request failed");
    UseGameHost("http://127.0.0.1:1");  // nothing listens there
    GoOffline();
    clock->SkipWaits(true);
    Client().GetGoals(Listen(false));

    for (int dialog = 1; dialog <= 5; ++dialog) {
        RunUntil([&] { return game->Count("ShowFailureDialog") == dialog; });
        // By dialog n there were 3n probes and 6n seconds of waiting, so the fifth comes after 15
        // probes and 30 seconds.
        EXPECT_EQ(Probes(), 3u * dialog);
        EXPECT_EQ(clock->TotalWaited(), 6s * dialog);
        game->hideFailureDialog();
    }
    Settle();
    EXPECT_EQ(game->Count("ShowNoNetworkDialog"), 1);
    EXPECT_EQ(game->Calls().back(), "ShowFailureDialog");
    EXPECT_EQ(Probes(), 16u);  // the last is the default error handler's
}

TEST_F(ExchangeTest, ClosingTheDialogReleasesEveryWaitingExchange) {
    server.Answer(API, {.status = 500});
    GoOffline();
    clock->SkipWaits(true);
    Client().GetGoals(Listen());
    Client().GetGoals(Listen());
    RunUntil([&] { return game->Count("ShowFailureDialog") == 2; });
    EXPECT_EQ(Attempts(), 2u);

    // The answers change before the dialog closes, because closing it lets both exchanges try
    // again.
    server.Answer(API, {});
    server.Answer(PROBE, {"", 204});
    game->hideFailureDialog();
    Settle();
    EXPECT_EQ(std::ranges::count(heard, "answered"), 2);
}

TEST_F(ExchangeTest, ASlowServerIsGivenFifteenSecondsAndASlowProbeFive) {
    server.Hold("");
    Client().GetGoals(Listen());
    RunUntil([&] { return Attempts() == 1; });

    // One millisecond short of the limit there is no probe yet; the next millisecond ends the
    // attempt and starts one.
    clock->Advance(14999ms);
    EXPECT_FALSE(HttpClientManager::WaitForNetwork(50ms));
    EXPECT_EQ(Probes(), 0u);
    clock->Advance(1ms);
    RunUntil([&] { return Probes() == 1; });

    clock->Advance(5s);
    RunUntil([&] { return server.Requests().size() == 3; });
    server.ReleaseAll();
    // The clock must not move before the exchange waits on it, or the three seconds would pass
    // without ending that wait.
    RunUntil([&] { return clock->WaitingThreads() == 1; });
    clock->Advance(3s);
    Settle();
    EXPECT_THAT(heard, ElementsAre("success {}", "answered"));
}

TEST_F(ExchangeTest, APurchaseWhoseAnswerIsLostIsSentAgainAsTheSameBytes) {
    // A server charges once for each request that differs from those it has seen.
    std::set<std::string> charged;
    // `losses` counts 2, 1, 0, so the first two answers are cut off and the third arrives whole.
    server.On("t=buy_item", [&charged, losses = 2](const ScriptedServer::Asked& asked) mutable {
        charged.insert(asked.target + asked.body);
        return ScriptedServer::Reply{.body = R"({"item":1})", .isCutOff = losses-- > 0};
    });
    Client().BuyItem("301", "x:1", false, "medium", Listen());
    Settle();

    EXPECT_EQ(Attempts(), 3u);
    EXPECT_THAT(charged, SizeIs(1));
    EXPECT_THAT(heard, ElementsAre(R"(success {"item":1})", "answered"));
}

TEST_F(ExchangeTest, ADroppedClientFinishesItsQueueButLeavesTheNewProfileAlone) {
    server.Answer(API, {EVENTS});
    server.Hold(API);
    for (int count = 0; count < 5; ++count) Client().GetGoals(Listen());
    // Three of the five are in flight and two still queued when the client is dropped, and all
    // five must still be answered.
    HttpClientManager::ClearInstance();
    const UserData& profile = UseProfile();
    EXPECT_FALSE(HttpClientManager::WaitForNetwork());

    server.ReleaseAll();
    Settle();
    EXPECT_EQ(std::ranges::count(heard, "answered"), 5);
    EXPECT_NE(profile.coin, 500);
}

TEST_F(ExchangeTest, QuittingDoesNotWaitForASilentServer) {
    server.Hold("");
    for (int count = 0; count < 5; ++count) Client().GetGoals(Listen());
    Client().Download(server.Address() + "/file", Constants::DATA_PATH(), true);
    // Three exchanges and one download: the download runs beside the three places for game
    // requests.
    RunUntil([&] { return server.Requests().size() == 4; });

    // Measured in real time, since the fixture's clock stands still and no timeout can end the
    // held requests.
    const auto start = std::chrono::steady_clock::now();
    HttpClientManager::Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_TRUE(HttpClientManager::WaitForNetwork());
    Settle();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(game->Calls(), IsEmpty());
}

TEST_F(ExchangeTest, NoSecretReachesTheLogOrAFailureText) {
    const ExpectedErrors errors;
    const std::vector<Request> requests = {Listen(), Listen(), Listen(), Listen()};
    // The server echoes the whole request in a failing answer, so that private values could also
    // come back through the answer's text.
    server.On(API, [](const auto& asked) { return ScriptedServer::Reply{asked.target + asked.body, 500}; });
    // The closing brace is missing, which makes this an unreadable answer with a mail address in
    // it.
    server.Answer("t=connect_fb", {R"({"email":"wren@example.org")"});
    Client().CheckForNewUser(requests[0]);
    Client().GetUserInfo({}, requests[1]);
    Client().SendMail("wren@example.org", "", "", 5, requests[2]);
    Client().ConnectToFb("1", "", "wren@example.org", "", requests[3]);
    Settle();

    const std::string written = fmt::format("{} {}", fmt::join(LoggedLines(), "\n"), fmt::join(heard, "\n"));
    // Shows that the request was logged with its value masked; without this, the checks below
    // would also pass on an empty log.
    EXPECT_THAT(written, HasSubstr("&email=***&title="));
    EXPECT_THAT(written, Not(HasSubstr("wren")));
    EXPECT_THAT(written, Not(HasSubstr(*Util::getDeviceId())));
    for (const Request& request : requests) EXPECT_THAT(written, Not(HasSubstr(request->secret)));
}

TEST_F(ExchangeTest, ALanguageWithASpaceInItsNameReachesTheServer) {
    Client().GetSupportedLanguageTexts("Brazilian Portuguese", Listen());
    Settle();
    EXPECT_THAT(server.Requests("&language=Brazilian%20Portuguese&"), SizeIs(1));
}

TEST_F(ExchangeTest, AnAddressThatMayNotBeFetchedIsNotTriedAtAll) {
    const ExpectedErrors errors("Request failed");
    // Plain http to a host other than loopback is refused before anything is sent. As this says
    // nothing about the network, no probe follows.
    UseGameHost("http://birds.invalid");
    Client().GetGoals(Listen());
    Settle();
    EXPECT_THAT(heard, ElementsAre(StartsWith("error Request failed"), "unanswered"));
    EXPECT_EQ(Probes(), 0u);
}

}  // namespace
}  // namespace nestvale::test
