/*
 * Runs a local server on the test's clock and lets a test replace, edit, record, hold or delay its
 * answers. An exchange passes the before hooks, then the after hooks, and is then recorded and
 * kept in NoteAndHold until nothing holds it. The test's calls change the hooks, holds and delays
 * under one mutex, and `released` wakes the waiting exchanges to look again. Hooks run outside
 * that mutex.
 */
#include "support/game/TestServer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"

namespace nestvale::test {

namespace {

constexpr const char* SALT = "test salt";
constexpr backend::Id GIFT_BOX = 419;
constexpr backend::Seconds DAY = 24 * 60 * 60;

/// FNV-1a: the same on every run, unlike std::hash.
std::uint64_t Digest(std::uint64_t seed, std::string_view bytes) {
    // The seed is mixed into the starting value, so the digest of one text can seed that of the
    // next. Without the cast, a char above 127 would be sign-extended where char is signed, and
    // give another digest there.
    constexpr std::uint64_t PRIME = 1'099'511'628'211;
    std::uint64_t digest = 14'695'981'039'346'656'037U ^ seed;
    for (const char byte : bytes) digest = (digest ^ static_cast<unsigned char>(byte)) * PRIME;
    return digest;
}

bool Matches(const backend::Exchange& exchange, const std::string& command) {
    // A command must match in full, while an exchange without one is matched by the end of its
    // path: "birds.json" finds "/content/birds.json".
    return exchange.command.empty() ? exchange.path.ends_with(command) : exchange.command == command;
}

}  // namespace

// The clock function captures the parameter, as the member `clock` is not yet built while the base
// class is.
TestServer::TestServer(std::shared_ptr<ManualClock> clock)
    : LocalServer({.dataFolder = folder.GetPath(),
                   .contentFolder = Resources::GetShareFolder() / "content",
                   .salt = SALT,
                   .clock = [clock] { return clock->UtcSeconds(); },
                   .seed = 1}),
      clock(clock) {
    BeforeExchange([this](backend::Exchange& exchange) { RunHook(beforeHooks, exchange); });
    // The hooks come first, so the record shows the answer as they left it.
    AfterExchange([this](backend::Exchange& exchange) {
        RunHook(afterHooks, exchange);
        NoteAndHold(exchange);
    });
}

TestServer::~TestServer() {
    const std::lock_guard lock(mutex);
    heldCommands.clear();
    // Overrides delays as well as held commands, so that each waiting exchange can leave
    // NoteAndHold.
    isStopping = true;
    released.notify_all();
}

Deployment TestServer::GetDeployment() const {
    return {.gameHost = BaseAddress(), .signingSalt = SALT};
}

backend::Id TestServer::CreateReadyPlayer(int level) {
    const backend::Id id = CreatePlayer();
    SetLevel(id, level);
    AddItem(id, GIFT_BOX, backend::Place::Inventory);
    // Counted from the test's clock, not the system's, as the server reads that one too.
    EditPlayer(id, [this](backend::Player& player) { player.cages.front().dirtyAt = clock->UtcSeconds() + DAY; });
    return id;
}

std::vector<backend::Exchange> TestServer::Sent(const std::string& command) const {
    const std::lock_guard lock(mutex);
    std::vector<backend::Exchange> sent;
    // Copies, so the result stays as it is while more exchanges arrive. Answers still held are
    // among them, as they are recorded before they wait.
    std::ranges::copy_if(exchanges, back_inserter(sent), [&](const auto& each) { return Matches(each, command); });
    return sent;
}

std::vector<std::string> TestServer::Commands() const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> words;
    for (const backend::Exchange& exchange : exchanges) {
        if (!exchange.command.empty()) words.push_back(exchange.command);
    }
    return words;
}

std::vector<std::string> TestServer::FetchedFiles() const {
    std::vector<std::string> paths;
    for (const backend::Exchange& exchange : Sent("")) paths.push_back(exchange.path);
    return paths;
}

void TestServer::ForgetExchanges() {
    const std::lock_guard lock(mutex);
    // Held answers stay held: `waiting` points at the exchanges themselves, not at these copies.
    exchanges.clear();
}

void TestServer::Answer(const std::string& command, std::string answer, int status) {
    const std::lock_guard lock(mutex);
    // A second call for the same command replaces the first. An edit from EditAnswer is kept apart
    // and still applies, to this answer.
    beforeHooks[command] = [answer = std::move(answer), status](backend::Exchange& exchange) {
        exchange.status = status;
        exchange.answer = answer;
    };
}

void TestServer::EditAnswer(const std::string& command, std::function<void(Json&)> edit) {
    const std::lock_guard lock(mutex);
    afterHooks[command] = [edit = std::move(edit)](backend::Exchange& exchange) {
        // Throws if the answer is not JSON at that point.
        Json answer = Json::parse(exchange.answer);
        edit(answer);
        exchange.answer = answer.dump();
    };
}

void TestServer::HoldAnswer(const std::string& command) {
    const std::lock_guard lock(mutex);
    // Also catches a matching answer that is still waiting out a delay. Holding the same command
    // twice takes only one Behave to end.
    heldCommands.insert(command);
}

void TestServer::Behave(const std::string& command) {
    const std::lock_guard lock(mutex);
    // Takes the same string that was given before, not another that happens to match the same
    // exchange. A delay already drawn runs on.
    beforeHooks.erase(command);
    afterHooks.erase(command);
    heldCommands.erase(command);
    released.notify_all();
}

void TestServer::RestartServer() {
    {
        // The lock ends with this block, because waiting exchanges need it to leave NoteAndHold
        // while the server restarts. Until `isStopping` is reset below, new ones are not held
        // either. Hooks and held commands outlast the restart.
        const std::lock_guard lock(mutex);
        isStopping = true;
        released.notify_all();
    }
    Restart();
    const std::lock_guard lock(mutex);
    isStopping = false;
}

void TestServer::DelayAnswers(std::optional<std::uint32_t> seed) {
    const std::lock_guard lock(mutex);
    delaySeed = seed;
    // Ends the delays that are running. A new seed leaves those alone and counts only for later
    // exchanges.
    if (!seed) delayedUntil.clear();
    released.notify_all();
}

std::int64_t TestServer::DrawDelay(const backend::Exchange& exchange) const {
    // Per mille of the requests: a few frames for many, seconds (but less than a request's time-out) for some.
    constexpr std::uint64_t SHORT_SHARE = 150, LONG_SHARE = 30;
    constexpr std::int64_t SHORT_MILLISECONDS = 20, SHORT_SPREAD = 400, LONG_MILLISECONDS = 1000, LONG_SPREAD = 5000;
    // The game waits for a probe of the network on its main thread, which stops the clock that would end the delay.
    if (!delaySeed || exchange.path.ends_with("generate_204")) return 0;
    // Drawn from the request itself, so that it gets the same delay under the same seed, in
    // whatever order requests arrive.
    const std::uint64_t digest = Digest(Digest(*delaySeed, exchange.address), exchange.body);
    // The last three digits choose the kind of delay and the rest its length. Digest 1,234,100 has
    // share 100, a short delay of 20 + 1234 % 400 = 54 ms; 1,234,160 has share 160, a long one of
    // 1000 + 1234 % 5000 = 2234 ms. From share 180 on there is none.
    const std::uint64_t share = digest % 1000, spread = digest / 1000;
    if (share < SHORT_SHARE) return SHORT_MILLISECONDS + static_cast<std::int64_t>(spread % SHORT_SPREAD);
    if (share < SHORT_SHARE + LONG_SHARE) return LONG_MILLISECONDS + static_cast<std::int64_t>(spread % LONG_SPREAD);
    return 0;
}

bool TestServer::IsHolding() const {
    const std::lock_guard lock(mutex);
    // An exchange stays in `waiting` until its thread wakes, even if nothing holds it any more, so
    // each is checked again.
    return std::ranges::any_of(waiting, [this](const backend::Exchange* exchange) { return IsHeld(*exchange); });
}

int TestServer::CountHeld(Held which) const {
    const std::lock_guard lock(mutex);
    return static_cast<int>(std::ranges::count_if(waiting, [&](const backend::Exchange* exchange) {
        return IsHeld(*exchange) && (which == Held::All || !exchange->command.empty());
    }));
}

bool TestServer::IsHeld(const backend::Exchange& exchange) const {
    // The caller must hold the mutex.
    if (isStopping) return false;
    const auto delayed = delayedUntil.find(&exchange);
    // A delay is over at the very millisecond it names; a held command can still keep the answer
    // after that.
    if (delayed != delayedUntil.end() && delayed->second > clock->UtcMilliseconds()) return true;
    return std::ranges::any_of(heldCommands, [&](const std::string& command) { return Matches(exchange, command); });
}

void TestServer::RunHook(const std::map<std::string, backend::ExchangeHook>& hooks, backend::Exchange& exchange) const {
    // Run without the lock, as the server's own work would be: a hook that takes its time keeps nobody from asking
    // what is held.
    std::vector<backend::ExchangeHook> matching;
    {
        const std::lock_guard lock(mutex);
        for (const auto& [command, hook] : hooks) {
            if (Matches(exchange, command)) matching.push_back(hook);
        }
    }
    // These are copies, so a hook may still run once after Behave has removed it. If several
    // match, they run in the order of their command strings, each on what the one before left.
    for (const backend::ExchangeHook& hook : matching) hook(exchange);
}

void TestServer::NoteAndHold(const backend::Exchange& exchange) {
    std::unique_lock lock(mutex);
    exchanges.push_back(exchange);
    // A delay of 0 makes no entry. At 10,000 ms, a delay of 54 holds the answer until the clock
    // shows 10,054.
    if (const std::int64_t delay = DrawDelay(exchange)) delayedUntil[&exchange] = clock->UtcMilliseconds() + delay;
    waiting.insert(&exchange);
    // A delay ends with the clock, which nobody signals.
    while (!released.wait_for(lock, std::chrono::milliseconds(1), [&] { return !IsHeld(exchange); })) {
    }
    // Both are keyed by address, which is good only until this call returns and may then serve
    // another exchange.
    waiting.erase(&exchange);
    delayedUntil.erase(&exchange);
}

}  // namespace nestvale::test
