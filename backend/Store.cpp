/*
 * Runs each operation as one or a few SQL statements through three small helpers that prepare,
 * bind and step a fresh statement per call. A statement outside `Transact` commits by itself, so
 * the reads and writes of a command hold together only within one `Transact`. A changing request
 * goes through `FindApplied`, `CountChange`, the command's own saves, `AddChange` and
 * `AddApplied`, and a throw on the way undoes them all, the count included. Records are saved
 * whole, with the columns used for searching written from the same record.
 */
#include "backend/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "backend/Documents.h"

namespace backend {
namespace {

// How long a statement waits for a lock that another connection holds before it fails with an
// exception.
constexpr int BUSY_TIMEOUT_MS = 5000;
/// Many times what a command adds, so that a backlog shrinks quickly too, and few enough to cost a command little.
constexpr int PRUNED_AT_ONCE = 16;

// Runs at every start, so each statement must be harmless when repeated. `receipts` is created
// even in a new database because the copy and the drop after it need a table to work on. The copy
// turns an expiry back into the time of the request: one that expires at 10000 gets time 8200. It
// must come before `applied` is filled, which reads `answers`, and which happens only while
// `applied` is empty.
constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS ids (id INTEGER PRIMARY KEY, owner INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY, name TEXT NOT NULL COLLATE NOCASE, computer INTEGER NOT NULL, document TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS clubs (id INTEGER PRIMARY KEY, name TEXT NOT NULL, document TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS logins (kind TEXT, login TEXT, player INTEGER NOT NULL, PRIMARY KEY (kind, login));
    CREATE TABLE IF NOT EXISTS messages (club INTEGER, time INTEGER, message TEXT NOT NULL, PRIMARY KEY (club, time));
    CREATE TABLE IF NOT EXISTS answers (
        request TEXT PRIMARY KEY, player INTEGER NOT NULL, time INTEGER NOT NULL, answer TEXT NOT NULL);
    DROP INDEX IF EXISTS answers_by_player;
    CREATE INDEX IF NOT EXISTS answers_by_time ON answers (time);
    -- Receipts of an older database, which expired after half an hour, are kept for as long as they were.
    CREATE TABLE IF NOT EXISTS receipts (request TEXT PRIMARY KEY, expires INTEGER NOT NULL, answer TEXT NOT NULL);
    INSERT OR IGNORE INTO answers SELECT request, 0, expires - 1800, answer FROM receipts;
    DROP TABLE receipts;
    -- Every request applied within the window, by its digest, long after its answer is forgotten. Those of an older
    -- database are taken from its answers, once.
    CREATE TABLE IF NOT EXISTS applied (
        request TEXT PRIMARY KEY, time INTEGER NOT NULL, settled TEXT NOT NULL) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS applied_by_time ON applied (time);
    INSERT OR IGNORE INTO applied
        SELECT request, time, iif(json_type(answer, '$.status') = 'text', json_object('status', answer ->> '$.status'), '{}')
        FROM answers WHERE NOT EXISTS (SELECT 1 FROM applied);
    CREATE TABLE IF NOT EXISTS mail (player INTEGER NOT NULL, time INTEGER NOT NULL, mail TEXT NOT NULL);
)";

/// A player's changes, which are numbered from 1, each with the number of the request that made it. The newest number
/// is kept when older rows go.
constexpr const char* CHANGES_SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS changes (
        player INTEGER NOT NULL, change INTEGER NOT NULL, request INTEGER NOT NULL, PRIMARY KEY (player, change));
    -- How many changes each player has made on the day of their latest.
    CREATE TABLE IF NOT EXISTS changes_of_the_day (
        player INTEGER PRIMARY KEY, day INTEGER NOT NULL, count INTEGER NOT NULL);
)";

/// The first column of every row.
template <typename Value, typename... Arguments>
std::vector<Value> All(SQLite::Database& database, const char* sql, const Arguments&... arguments) {
    // Binds by position, counted from 1 in the order of the arguments. A parameter written ?1 may
    // stand several times in the SQL and still takes one argument.
    SQLite::Statement statement(database, sql);
    // Without arguments the fold below is empty and leaves this unused.
    [[maybe_unused]] int position = 0;
    (statement.bind(++position, arguments), ...);

    std::vector<Value> values;
    // Stepping is what executes a statement, so an INSERT or DELETE needs this loop too, though it
    // yields no row. A failure throws from here.
    while (statement.executeStep()) {
        if constexpr (std::is_same_v<Value, std::string>) {
            values.push_back(statement.getColumn(0).getString());
        } else {
            // Everything but text is read as a 64-bit integer, which covers ids, moments and
            // counts.
            values.push_back(statement.getColumn(0).getInt64());
        }
    }
    return values;
}

// Reads all rows before it keeps the first, which is why a query that could match many, as in
// `HasPlayers`, limits itself. No row gives nullopt, but an aggregate such as max() yields a row
// even for an empty table, so its callers can take `value()` directly.
template <typename Value, typename... Arguments>
std::optional<Value> First(SQLite::Database& database, const char* sql, const Arguments&... arguments) {
    auto values = All<Value>(database, sql, arguments...);
    if (values.empty()) return std::nullopt;
    return std::move(values.front());
}

// `Id` only fills in the row type here; whatever rows come back are dropped.
template <typename... Arguments>
void Run(SQLite::Database& database, const char* sql, const Arguments&... arguments) {
    All<Id>(database, sql, arguments...);
}

}  // namespace

Store::Store(const std::filesystem::path& file) {
    // SQLite creates a missing file but not a missing folder.
    std::filesystem::create_directories(file.parent_path());
    database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                  BUSY_TIMEOUT_MS);
    // Set before the first transaction, since SQLite cannot change to WAL inside one. With WAL,
    // FULL is what syncs the log at each commit; a lower setting could lose the latest commits in
    // a power cut.
    database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    // One transaction for the whole upgrade: if a step fails, the older tables are still there
    // with their rows.
    Transact([this] {
        database->exec(SCHEMA);
        database->exec(CHANGES_SCHEMA);
    });
}

// Defined here because the header only declares SQLite::Database, and the unique_ptr needs the
// complete type to delete it.
Store::~Store() = default;

// The transaction object rolls back when it is destroyed without a commit, so an exception from
// `work` undoes everything and then reaches the caller. Calls cannot be nested: SQLite refuses to
// begin a transaction within another.
void Store::Transact(const std::function<void()>& work) {
    SQLite::Transaction transaction(*database);
    work();
    transaction.commit();
}

// SQLite picks the next number as the row's key, and it must be read before any other insert on
// this connection. Rows of `ids` stay when a club is deleted, so its number is not given out
// again; a number from an undone transaction can be.
Id Store::NewId(Id owner) {
    Run(*database, "INSERT INTO ids (owner) VALUES (?)", owner);
    return database->getLastInsertRowid();
}

Id Store::OwnerOf(Id id) {
    // An id made without an owner also gives 0, so 0 does not prove that the id is unknown.
    return First<Id>(*database, "SELECT owner FROM ids WHERE id = ?", id).value_or(0);
}

std::optional<Player> Store::LoadPlayer(Id id) {
    const auto document = First<std::string>(*database, "SELECT document FROM players WHERE id = ?", id);
    if (!document) return std::nullopt;
    return PlayerFromDocument(*document);
}

void Store::Save(const Player& player) {
    // Values go by position and must follow the column order of the schema. `HumanPlayers` tests
    // the flag, stored as 0 or 1.
    Run(*database, "REPLACE INTO players VALUES (?, ?, ?, ?)", player.id, player.name, int{player.isComputer},
        ToDocument(player));
}

bool Store::HasPlayers() {
    return First<Id>(*database, "SELECT id FROM players LIMIT 1").has_value();
}

std::vector<Id> Store::HumanPlayers() {
    return All<Id>(*database, "SELECT id FROM players WHERE NOT computer ORDER BY id");
}

std::optional<Id> Store::PlayerNamed(const std::string& name) {
    // The column's NOCASE collation makes "anna" find "Anna". The schema does not make names
    // unique.
    return First<Id>(*database, "SELECT id FROM players WHERE name = ?", name);
}

std::vector<Id> Store::SearchPlayers(const std::string& text) {
    // Unlike LIKE, instr() takes "%" and "_" as plain characters. An empty text matches every
    // name.
    return All<Id>(*database, "SELECT id FROM players WHERE instr(lower(name), lower(?)) ORDER BY id", text);
}

std::optional<Club> Store::LoadClub(Id id) {
    const auto document = First<std::string>(*database, "SELECT document FROM clubs WHERE id = ?", id);
    if (!document) return std::nullopt;
    return ClubFromDocument(*document);
}

void Store::Save(const Club& club) {
    Run(*database, "REPLACE INTO clubs VALUES (?, ?, ?)", club.id, club.name, ToDocument(club));
}

void Store::DeleteClub(Id id) {
    Run(*database, "DELETE FROM clubs WHERE id = ?", id);
    // Chat is tied to its club by number alone, so no constraint removes it along with the club.
    Run(*database, "DELETE FROM messages WHERE club = ?", id);
}

std::vector<Id> Store::SearchClubs(const std::string& text) {
    return All<Id>(*database, "SELECT id FROM clubs WHERE instr(lower(name), lower(?)) ORDER BY id", text);
}

std::optional<Id> Store::PlayerOfLogin(const std::string& kind, const std::string& login) {
    return First<Id>(*database, "SELECT player FROM logins WHERE kind = ? AND login = ?", kind, login);
}

void Store::BindLogin(const std::string& kind, const std::string& login, Id player) {
    // The key is the kind and login together, so binding a known login again moves it to the new
    // player. A player may have several logins.
    Run(*database, "REPLACE INTO logins VALUES (?, ?, ?)", kind, login, player);
}

Moment Store::LatestMessageTime(Id club) {
    return First<Moment>(*database, "SELECT ifnull(max(time), 0) FROM messages WHERE club = ?", club).value();
}

void Store::AddMessage(Id club, Moment time, const std::string& message, int keep) {
    // Club and time form the key, so a second message of the club at the same time throws.
    // `LatestMessageTime` tells a caller which times are taken.
    Run(*database, "INSERT INTO messages VALUES (?, ?, ?)", club, time, message);
    // The subquery finds the newest message that is one too many. With `keep` 2 and times 10, 20
    // and 30 it gives 10, and only that message goes. With no more than `keep` messages it gives
    // NULL, which matches nothing.
    Run(*database,
        "DELETE FROM messages WHERE club = ?1 AND time <= "
        "(SELECT time FROM messages WHERE club = ?1 ORDER BY time DESC LIMIT 1 OFFSET ?2)",
        club, keep);
}

std::vector<std::string> Store::Messages(Id club, Moment after, Moment until) {
    return All<std::string>(*database,
                            "SELECT message FROM messages WHERE club = ? AND time > ? AND time <= ? ORDER BY time DESC",
                            club, after, until);
}

std::optional<Store::Applied> Store::FindApplied(const std::string& request, Moment now, const RequestsKept& kept) {
    // Age is checked here and not left to the pruning, which may lag behind. At `now` 10000 and
    // 1800 seconds kept, a row of 8201 still counts and one of 8200 does not, the same bound by
    // which `AddApplied` deletes.
    auto settled = First<std::string>(*database, "SELECT settled FROM applied WHERE request = ? AND time > ?", request,
                                      now - kept.applied);
    // `applied` alone decides whether a request is a repeat; a row in `answers` without it does
    // not count.
    if (!settled) return std::nullopt;
    return Applied{.settled = std::move(*settled),
                   .answer = First<std::string>(*database, "SELECT answer FROM answers WHERE request = ? AND time > ?",
                                                request, now - kept.answered)};
}

void Store::AddApplied(const std::string& request, Id player, const Applied& applied, Moment now,
                       const RequestsKept& kept) {
    // A few of the oldest at a time, by the index on time: each command adds one of each, so this keeps up, and no
    // command pays for a large backlog, such as the answers that an older server kept for longer.
    Run(*database,
        "DELETE FROM answers WHERE rowid IN (SELECT rowid FROM answers WHERE time <= ? ORDER BY time LIMIT ?)",
        now - kept.answered, PRUNED_AT_ONCE);
    // Picked by `request`, as this table has no rowid.
    Run(*database,
        "DELETE FROM applied WHERE request IN (SELECT request FROM applied WHERE time <= ? ORDER BY time LIMIT ?)",
        now - kept.applied, PRUNED_AT_ONCE);
    // REPLACE, because an expired row of the same request may still be waiting to be pruned, and a
    // plain INSERT would fail on its key.
    Run(*database, "REPLACE INTO applied VALUES (?, ?, ?)", request, now, applied.settled);
    if (applied.answer)
        Run(*database, "REPLACE INTO answers VALUES (?, ?, ?, ?)", request, player, now, *applied.answer);
}

void Store::AddMail(Id player, Moment time, const std::string& mail) {
    Run(*database, "INSERT INTO mail VALUES (?, ?, ?)", player, time, mail);
}

void Store::AddChange(Id player, std::int64_t request, int kept) {
    // max() yields a row even when the player has no changes, so the first one is numbered 1.
    Run(*database, "INSERT INTO changes SELECT ?1, ifnull(max(change), 0) + 1, ?2 FROM changes WHERE player = ?1",
        player, request);
    // With 32 kept, change 40 removes those up to 8 and leaves 9 to 40. `kept` must be at least 1:
    // the newest row carries the numbering on, and without it the count would start again at 1.
    Run(*database,
        "DELETE FROM changes WHERE player = ?1 AND change <= (SELECT max(change) FROM changes WHERE player = ?1) - ?2",
        player, kept);
}

std::int64_t Store::CountChange(Id player, std::int64_t day) {
    // On the right of SET, `day` and `count` are still the stored values. After 3 changes on day
    // 100, another that day gives 4, and one on day 101 gives 1. RETURNING yields a row either
    // way, so `value()` holds.
    return First<std::int64_t>(*database,
                               "INSERT INTO changes_of_the_day VALUES (?1, ?2, 1) ON CONFLICT (player) DO UPDATE "
                               "SET count = iif(day = ?2, count + 1, 1), day = ?2 RETURNING count",
                               player, day)
        .value();
}

Store::Changes Store::RecentChanges(Id player, int listed) {
    const auto newest =
        First<std::int64_t>(*database, "SELECT ifnull(max(change), 0) FROM changes WHERE player = ?", player);
    // A player without changes gets 0 and an empty list. Numbers have no gaps, so the request at
    // index i made change `newest` - i.
    return {
        .newest = newest.value(),
        .requests = All<std::int64_t>(
            *database, "SELECT request FROM changes WHERE player = ? ORDER BY change DESC LIMIT ?", player, listed)};
}

}  // namespace backend
