/*
 * Runs an HTTP server on a background thread, logs each GET or POST and picks its reply from rules
 * that a test may add at any time. A request passes through Serve to Receive, which logs it, may
 * park it until it is released, and runs the matching script; Serve then turns the Reply into a
 * response. One mutex guards the rules, the log and the hold counters.
 */
#include "support/core/ScriptedServer.h"

#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

#include <httplib.h>

namespace nestvale::test {
namespace {

/// The library builds static tables at its first request. The thread sanitizer cannot see the guard around that in a
/// library built without it, so one request is served to its end before any run side by side.
void WarmUpLibrary() {
    httplib::Server server;
    server.Get(".*", [](const auto&, httplib::Response& response) { response.set_content("{}", "application/json"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    // Declared after the server, so it is joined before the server is destroyed.
    const std::jthread listener([&] { server.listen_after_bind(); });
    httplib::Client("127.0.0.1", port).Get("/?a=b");
    server.stop();
}

}  // namespace

struct ScriptedServer::State {
    Reply Receive(const Asked& asked) {
        const auto holds = [&](const std::string& part) { return asked.target.find(part) != std::string::npos; };
        // Stays locked while a script runs, so a script that calls On, Requests or Release on its
        // own server would deadlock.
        std::unique_lock lock(mutex);
        requests.push_back(asked);
        if (heldPart && holds(*heldPart)) {
            // Two held requests draw turns 0 and 1; Release(1) raises the count to 1, which lets
            // only turn 0 go. Releases made before a request arrives count too. The wait gives up
            // the lock, so others are served meanwhile, and a rule added during the hold still
            // applies.
            const int turn = heldCount++;
            changed.wait(lock, [&] { return turn < releasedCount; });
        }
        for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
            if (holds(rule->first)) return rule->second(asked);
        }
        return {.status = 404};
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const Reply reply =
            Receive({request.method, request.target, request.body, request.get_header_value("Content-Type"),
                     request.get_header_value("Accept-Encoding")});
        // The library does not compress this type, so the body goes out byte for byte as scripted,
        // whatever Content-Encoding the reply claims.
        constexpr char NEVER_COMPRESSED[] = "application/octet-stream";
        response.status = reply.status;
        if (!reply.contentEncoding.empty()) response.set_header("Content-Encoding", reply.contentEncoding);
        if (!reply.isCutOff) return response.set_content(reply.body, NEVER_COMPRESSED);

        // Announces the full length but sends half: of 10 bytes the client gets 5. The lambda owns
        // a copy of the body because it runs after Serve has returned.
        response.set_content_provider(reply.body.size(), NEVER_COMPRESSED,
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<std::string, Script>> rules;
    std::vector<Asked> requests;
    std::optional<std::string> heldPart;
    int heldCount = 0;
    int releasedCount = 0;
};

ScriptedServer::ScriptedServer() : state(std::make_unique<State>()) {
    static std::once_flag warm;
    std::call_once(warm, WarmUpLibrary);
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        state->Serve(request, response);
    };
    state->server.Get(".*", serve).Post(".*", serve).set_tcp_nodelay(true).set_keep_alive_max_count(1);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    // The constructor then waits until the server runs: a stop before that would have no effect,
    // and the destructor's join would hang.
    state->listener = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    // Must come first: a handler that is still parked would keep the listener from ending, and
    // join would wait forever.
    ReleaseAll();
    state->server.stop();
    state->listener.join();
}

std::string ScriptedServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(state->port);
}

void ScriptedServer::On(std::string part, Script script) {
    const std::lock_guard lock(state->mutex);
    state->rules.emplace_back(std::move(part), std::move(script));
}

void ScriptedServer::Answer(std::string part, Reply reply) {
    On(std::move(part), [reply](const Asked&) { return reply; });
}

void ScriptedServer::Hold(std::string part) {
    const std::lock_guard lock(state->mutex);
    state->heldPart = std::move(part);
}

void ScriptedServer::Release(int count) {
    const std::lock_guard lock(state->mutex);
    state->releasedCount += count;
    state->changed.notify_all();
}

void ScriptedServer::ReleaseAll() {
    const std::lock_guard lock(state->mutex);
    state->releasedCount = std::numeric_limits<int>::max();
    state->changed.notify_all();
}

std::vector<ScriptedServer::Asked> ScriptedServer::Requests(const std::string& part) const {
    const std::lock_guard lock(state->mutex);
    std::vector<Asked> found = state->requests;
    std::erase_if(found, [&](const Asked& asked) { return asked.target.find(part) == std::string::npos; });
    return found;
}

}  // namespace nestvale::test
