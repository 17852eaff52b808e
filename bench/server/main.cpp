// Times the local server's changing commands with an empty store, and with one that keeps as many answers as a busy
// server of many players does. Each request is timed alone, from the client's side of the loopback connection.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include "backend/LocalServer.h"
#include "backend/Store.h"
#include "backend/Text.h"

namespace {

namespace fs = std::filesystem;

const std::string SALT = "benchsalt";
constexpr backend::Moment START = 1'700'000'000;
constexpr std::int64_t MONTH = 30LL * 24 * 3600;

fs::path ContentFolder() {
    return fs::canonical("/proc/self/exe").parent_path() / "../share/nestvale/content";
}

/// Fills the store as an older server left it, before the server opens it: `answers` answers of `players` players,
/// their times spread over the month before `START`. The columns are those that every version of the server has read.
void Seed(const fs::path& folder, int answers, int players) {
    fs::create_directories(folder);
    SQLite::Database database((folder / "server.sqlite").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec("PRAGMA journal_mode = WAL");
    database.exec(
        "CREATE TABLE IF NOT EXISTS answers ("
        "request TEXT PRIMARY KEY, player INTEGER NOT NULL, time INTEGER NOT NULL, answer TEXT NOT NULL)");
    SQLite::Statement fill(database,
                           "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?1) "
                           "INSERT INTO answers SELECT printf('%032x', i), 1000000 + i % ?2, ?3 - (i * 7919) % ?4, "
                           "'{\"events\":{\"experience\":1200,\"feather\":35,\"money\":4821}}' FROM n");
    fill.bind(1, answers);
    fill.bind(2, players);
    fill.bind(3, static_cast<std::int64_t>(START));
    fill.bind(4, MONTH);
    fill.exec();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// Sends `sync_cage` with a bird's and a feeder's report, a second of the server's clock after the last.
void SyncCage(benchmark::State& state) {
    const int answers = static_cast<int>(state.range(0));
    const fs::path folder = fs::temp_directory_path() / fmt::format("nestvale-server-bench-{}", ::getpid());
    fs::remove_all(folder);
    if (answers > 0) Seed(folder, answers, 10'000);

    std::atomic<backend::Moment> now = START;
    const auto opening = std::chrono::steady_clock::now();
    std::vector<double> latencies;
    {
        backend::LocalServer server({.dataFolder = folder,
                                     .contentFolder = ContentFolder(),
                                     .salt = SALT,
                                     .clock = [&now] { return now.load(); },
                                     .seed = 1});
        state.counters["open_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - opening).count();
        const backend::Id player = server.CreatePlayer();
        const backend::Player stored = server.ReadPlayer(player);
        const backend::Id bird = stored.birds.at(0).id;
        const backend::Id feeder = stored.items.at(0).id;
        const std::string body = fmt::format(
            "&sending_money=5&sending_exp=2&parrots=%5B%7B%22user_parrot_id%22%3A{}%2C%22hunger%22%3A80%2C"
            "%22happiness%22%3A70%7D%5D&items=%5B%7B%22user_item_id%22%3A{}%2C%22value%22%3A40%7D%5D",
            bird, feeder);

        httplib::Client client("127.0.0.1", server.Port());
        client.set_keep_alive(true);
        int nonce = 0;
        for (auto _ : state) {
            ++nonce;
            ++now;
            const std::string address =
                fmt::format("/apps/nestvale/api.php?t=sync_cage&user_id={}&sig={}&r={}&v=120&configVersion=2", player,
                            backend::Md5(fmt::format("{}{}{}", nonce, SALT, player)), nonce);
            const auto sent = std::chrono::steady_clock::now();
            const auto answer = client.Post(address, body, "application/x-www-form-urlencoded");
            latencies.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
            if (!answer || answer->status != 200) state.SkipWithError("sync_cage failed");
        }
    }
    fs::remove_all(folder);

    state.counters["median_ms"] = Median(latencies);
    std::ranges::sort(latencies);
    state.counters["p99_ms"] = latencies.empty() ? 0 : latencies[latencies.size() * 99 / 100];
    state.counters["max_ms"] = latencies.empty() ? 0 : latencies.back();
}

/// What a changing command adds to the store and forgets from it, timed within one transaction of many, so without the
/// wait for the disk that each command's own transaction has.
void AddApplied(benchmark::State& state) {
    const int answers = static_cast<int>(state.range(0));
    const fs::path folder = fs::temp_directory_path() / fmt::format("nestvale-store-bench-{}", ::getpid());
    fs::remove_all(folder);
    if (answers > 0) Seed(folder, answers, 10'000);
    std::vector<double> latencies;
    {
        backend::Store store(folder / "server.sqlite");
        const backend::Store::RequestsKept kept{.applied = MONTH, .answered = 30 * 60};
        const std::string answer = R"({"events":{"experience":1200,"feather":35,"money":4821}})";
        backend::Moment now = START;
        store.Transact([&] {
            for (auto _ : state) {
                ++now;
                const std::string request = backend::Md5(std::to_string(now));
                const auto started = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(store.FindApplied(request, now, kept));
                store.AddApplied(request, 7, {.settled = "{}", .answer = answer}, now, kept);
                latencies.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
            }
        });
    }
    fs::remove_all(folder);
    state.counters["median_ms"] = Median(latencies);
    std::ranges::sort(latencies);
    state.counters["max_ms"] = latencies.empty() ? 0 : latencies.back();
}

BENCHMARK(AddApplied)->ArgName("answers")->Arg(0)->Arg(2'000'000)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(SyncCage)->ArgName("answers")->Arg(0)->Arg(2'000'000)->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
