#include "backend/Router.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <openssl/crypto.h>

#include "backend/Game.h"
#include "backend/Text.h"
#include "backend/Views.h"
#include "backend/commands/Command.h"

namespace backend {
namespace {

const std::string API_PATH = GAME_PATH + "api.php";
const std::string AD_SERVICE_PATH = "/appservice/api.php";
const std::string PROBE_PATH = "/generate_204";

enum Status {
    OK = 200,
    /// The client takes any 200 as done and retries anything from 400 up; this is neither.
    REFUSED = 202,
    NO_CONTENT = 204,
    FORBIDDEN = 403,
    NOT_FOUND = 404,
    SERVER_ERROR = 500,
};

/// A client may send a changing request again for this long after it first sent it, byte for byte, when it never read
/// its answer: the client's outbox keeps it as long. It is applied once within that time.
constexpr Seconds REPEAT_WINDOW_SECONDS = 30LL * 24 * 3600;
/// The whole answer is kept for half an hour, well beyond a client's retries within a game; after that, a repeat gets
/// what settles it, and that is all that the client's start reads.
constexpr Store::RequestsKept REQUESTS_KEPT{.applied = REPEAT_WINDOW_SECONDS, .answered = 30 * 60};

/// A day of the server's clock, from midnight UTC, for the bound on a player's changes.
constexpr Seconds DAY_SECONDS = 24 * 3600;

/// How many of a player's newest changes an answer names: more than a game has on its way at once.
constexpr int CHANGES_LISTED = 32;
/// The longest `r` that is listed as a number; a client draws far shorter ones.
constexpr std::size_t LONGEST_REQUEST_NUMBER = 15;

void Reply(Exchange& exchange, Status status, const Json& answer) {
    exchange.status = status;
    exchange.answer = answer.dump();
}

void ReplyError(Exchange& exchange, Status status, const std::string& reason) {
    Reply(exchange, status, {{"error", reason}});
}

std::string ValueOf(const Exchange& exchange, const std::string& key) {
    return exchange.params.contains(key) ? exchange.params.at(key) : "";
}

Json Apply(const Command& command, const Call& call) {
    Json answer = command.handler(call);
    if (command.Has(STATUS)) answer.emplace("status", "ok");
    if (command.Has(SAVES)) {
        call.world.RequireReadableBalances();
        call.world.Save();
    }
    return answer;
}

/// The `r` of the address, which the client draws for each request, or 0 for any text but a short whole number.
std::int64_t RequestNumber(const Exchange& exchange) {
    const std::string number = ValueOf(exchange, "r");
    const bool isNumber = !number.empty() && number.size() <= LONGEST_REQUEST_NUMBER &&
                          std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; });
    return isNumber ? std::stoll(number) : 0;
}

/// The caller's balances, and where they stand in the order of the caller's changes.
Json Events(World& world, const Player& caller) {
    Store::Changes changes = world.store.RecentChanges(caller.id, CHANGES_LISTED);
    Json events = BalancesView(caller);
    events["change"] = changes.newest;
    events["applied"] = std::move(changes.requests);
    return events;
}

/// What a repeat gets once the answer is forgotten: the same "status", if any, and fresh "events" as any answer.
std::string Settled(const Json& answer) {
    const auto status = answer.find("status");
    return (status == answer.end() ? Done() : Json{{"status", *status}}).dump();
}

/// A retry is the same bytes again, and the random number in every address keeps two actions from looking alike. A
/// change beyond the player's `changesPerDay` is refused, before it adds anything to what is kept; a repeat of one that
/// was applied is still answered.
Json ApplyOnce(const Command& command, const Call& call, const Exchange& exchange, int changesPerDay) {
    World& world = call.world;
    const std::string request = Md5(exchange.address + "\n" + exchange.body);
    if (const auto applied = world.store.FindApplied(request, world.now, REQUESTS_KEPT)) {
        return Json::parse(applied->answer ? *applied->answer : applied->settled);
    }

    Player& caller = call.Caller();
    Require(world.store.CountChange(caller.id, world.now / DAY_SECONDS) <= changesPerDay, "too_many_changes");
    caller.lastOnline = world.now;
    Json answer = Apply(command, call);
    world.store.AddChange(caller.id, RequestNumber(exchange), CHANGES_LISTED);
    world.store.AddApplied(request, caller.id, {.settled = Settled(answer), .answer = answer.dump()}, world.now,
                           REQUESTS_KEPT);
    return answer;
}

}  // namespace

void Router::Parse(Exchange& exchange) {
    const auto query = exchange.address.find('?');
    if (query != std::string::npos) exchange.params = ParseForm(std::string_view(exchange.address).substr(query + 1));

    // The signed id must be the address's own, so a body can never supply one.
    auto body = ParseForm(exchange.body);
    body.erase("user_id");
    exchange.params.merge(body);
    if (exchange.path == API_PATH || exchange.path == AD_SERVICE_PATH) exchange.command = ValueOf(exchange, "t");
}

void Router::Answer(Exchange& exchange) {
    try {
        if (exchange.path == PROBE_PATH) {
            exchange.status = NO_CONTENT;
        } else if (exchange.path == API_PATH && exchange.command.empty()) {
            Reply(exchange, OK, Json::object());  // The client probes this address after a failure.
        } else if (exchange.path == API_PATH) {
            AnswerCommand(exchange);
        } else if (exchange.path == AD_SERVICE_PATH) {
            AnswerAdService(exchange);
        } else {
            AnswerFile(exchange);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "The local server failed on {} {}: {}\n", exchange.path, exchange.command, error.what());
        ReplyError(exchange, SERVER_ERROR, "server_error");
    }
}

bool Router::IsSigned(const Exchange& exchange) const {
    const std::string expected = Md5(ValueOf(exchange, "r") + salt + ValueOf(exchange, "user_id"));
    const std::string sent = ValueOf(exchange, "sig");
    return sent.size() == expected.size() && CRYPTO_memcmp(sent.data(), expected.data(), sent.size()) == 0;
}

void Router::AnswerCommand(Exchange& exchange) {
    if (!IsSigned(exchange)) return ReplyError(exchange, FORBIDDEN, "bad_signature");
    const Command* command = FindCommand(exchange.command);
    if (!command) return ReplyError(exchange, REFUSED, "unknown_command");

    try {
        Json answer;
        game.Transact([&](World& world) {
            const Call call{world, Params(exchange.params)};
            answer = command->Has(ONCE) ? ApplyOnce(*command, call, exchange, changesPerDay) : Apply(*command, call);
            if (command->Has(EVENTS)) answer["events"] = Events(world, call.Caller());
        });
        Reply(exchange, OK, answer);
    } catch (const OutOfRange& refusal) {
        ReplyError(exchange, REFUSED, refusal.what());
    } catch (const Refusal& refusal) {
        if (command->Has(STATUS)) return Reply(exchange, OK, {{"status", refusal.what()}});
        ReplyError(exchange, REFUSED, refusal.what());
    }
}

void Router::AnswerAdService(Exchange& exchange) const {
    if (exchange.command != "get_all_ads") return ReplyError(exchange, REFUSED, "unknown_command");
    Reply(exchange, OK, game.content.ads);
}

void Router::AnswerFile(Exchange& exchange) const {
    namespace fs = std::filesystem;
    exchange.status = NOT_FOUND;
    if (!exchange.path.starts_with(GAME_PATH) || !IsCleanText(exchange.path)) return;

    // Resolved first, so that neither "..", a leading slash nor a link can lead out of the folder.
    std::error_code absent;
    const fs::path root = fs::canonical(game.content.filesFolder, absent);
    if (absent) return;
    const fs::path file = fs::canonical(root / exchange.path.substr(GAME_PATH.size()), absent);
    if (absent || !file.string().starts_with(root.string() + "/") || !fs::is_regular_file(file)) return;

    std::ifstream stream(file, std::ios::binary);
    stream.exceptions(std::ios::failbit);
    exchange.answer.resize(fs::file_size(file));
    stream.read(exchange.answer.data(), std::ssize(exchange.answer));
    exchange.status = OK;
}

}  // namespace backend
