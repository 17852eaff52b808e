/*
 * Keeps pending amounts, notes and unanswered requests in memory and writes them as one JSON
 * snapshot. A request enters through Journal, which gives it an id and normally commits it, and
 * IsOnDisk then tells whether it may leave. Its answer comes back through PostSettle from any
 * thread, waits in a list under a mutex, and is applied by the next Get on the main thread.
 * Changes to what the file holds set a dirty flag, and Commit clears it only after a successful
 * write. Read accepts a file completely or not at all.
 */
#include "server/Outbox.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "server/Command.h"
#include "util/services/Services.h"

namespace nestvale {
namespace {

constexpr int FORMAT = 1;

std::unique_ptr<Outbox> opened;
Outbox::Writer writer;
std::mutex settlementsMutex;
// Ids and outcomes in the order they were posted, guarded by the mutex above. Everything else here
// belongs to the main thread.
std::vector<std::pair<std::int64_t, bool>> settlements;

// Sums in 64 bits and then clamps, since an int overflow would be undefined: 2147483000 + 1000
// gives 2147483647.
int Add(int left, int right) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{left} + right, Limits::min(), Limits::max()));
}

bool IsZero(const OutboxAmounts& amounts) {
    return std::ranges::all_of(amounts, [](int amount) { return amount == 0; });
}

Json ToJson(const OutboxAmounts& amounts) {
    return Json(std::vector<int>(amounts.begin(), amounts.end()));
}

OutboxAmounts ReadAmounts(const Json& list) {
    if (!list.is_array() || list.size() != PENDING_COUNTERS) throw std::runtime_error("a list of amounts is malformed");
    OutboxAmounts amounts{};
    for (std::size_t i = 0; i < PENDING_COUNTERS; ++i) {
        const Json& amount = list[i];
        if (!amount.is_number_integer()) throw std::runtime_error("an amount is not a whole number");
        // Each is an int, as the writer keeps it; one beyond, read as 64 bits, could wrap into range.
        const bool isInRange = amount.is_number_unsigned() ? std::in_range<int>(amount.get<std::uint64_t>())
                                                           : std::in_range<int>(amount.get<std::int64_t>());
        // Without this, 4294967301, which is 2^32 + 5, would come out of the conversion below as
        // 5.
        if (!isInRange) throw std::runtime_error("an amount is out of range");
        amounts[i] = amount.get<int>();
    }
    return amounts;
}

// The reference points into the JSON object, so it is good only as long as that object; ReadEntry
// copies the text.
const std::string& ReadText(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) throw std::runtime_error(std::string("no text \"") + key + "\"");
    return found->get_ref<const std::string&>();
}

std::int64_t ReadWhole(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) {
        throw std::runtime_error(std::string("no whole number \"") + key + "\"");
    }
    return found->get<std::int64_t>();
}

// Refuses control characters, line breaks among them, and DEL. The cast keeps the bytes of UTF-8
// text, negative where char is signed, from passing for control characters.
bool IsPlainText(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// Throws at the first value that does not fit, which makes Read drop the whole file. "returns" and
// "after" may be missing and then read as zero; ToJson itself leaves out an "after" of 0.
Outbox::Entry ReadEntry(const Json& json) {
    Outbox::Entry entry{.id = ReadWhole(json, "id"),
                        .player = ReadText(json, "player"),
                        .command = ReadText(json, "command"),
                        .method = ReadText(json, "method"),
                        .address = ReadText(json, "address"),
                        .body = ReadText(json, "body"),
                        .carries = ReadAmounts(json.at("carries")),
                        .settles = ReadAmounts(json.at("settles")),
                        .returns = json.contains("returns") ? ReadAmounts(json.at("returns")) : OutboxAmounts{},
                        .after = json.contains("after") ? ReadWhole(json, "after") : 0,
                        .sentAt = ReadWhole(json, "sent")};
    // Sent again as they are, so they must be what this game composes: a journaled command on the game's own address.
    if (!Outbox::IsJournaled(entry.command)) throw std::runtime_error("an entry's command is not journaled");
    if (entry.method != "GET" && entry.method != "POST") throw std::runtime_error("an entry's method is unknown");
    // The closing "&" makes the whole name count: for a command "buy", an address that starts with
    // "t=buyall&" is refused.
    const std::string start = "t=" + entry.command + "&";
    if (!entry.address.starts_with(start) || !IsPlainText(entry.address) || !IsPlainText(entry.body)) {
        throw std::runtime_error("an entry's address is not one of this game's");
    }
    if (entry.id <= 0) throw std::runtime_error("an entry's id is out of range");
    // Entry 7 may wait for 1 to 6, or for 0, which means none. Waits therefore point backwards
    // only and cannot form a circle.
    if (entry.after < 0 || entry.after >= entry.id) throw std::runtime_error("an entry waits for a later one");
    return entry;
}

}  // namespace

Outbox::Outbox(std::filesystem::path file) : file(std::move(file)) {
    Read();
}

Outbox& Outbox::Get() {
    if (!opened) opened = std::make_unique<Outbox>();
    std::vector<std::pair<std::int64_t, bool>> due;
    {
        const std::lock_guard lock(settlementsMutex);
        // Taken out under the lock and applied after it is released, so a network thread in
        // PostSettle is held up only for the swap.
        due.swap(settlements);
    }
    for (const auto& [id, isSuccess] : due) opened->Settle(id, isSuccess);
    return *opened;
}

void Outbox::PostSettle(std::int64_t id, bool isSuccess) {
    const std::lock_guard lock(settlementsMutex);
    settlements.emplace_back(id, isSuccess);
}

// An outbox that is already open is replaced without being written; Close is the call that writes
// it first.
void Outbox::Open(const std::filesystem::path& file) {
    opened = std::make_unique<Outbox>(file);
}

void Outbox::Close() {
    if (!opened) return;
    // Going through Get applies the settlements posted so far, so that they are part of this last
    // write.
    Get().Commit();
    opened.reset();
}

void Outbox::CommitCurrent() {
    if (!opened) return;
    Outbox& outbox = Get();
    if (outbox.failure == WriteFailure::None) outbox.Commit();
    // The flag is touched only when there is a failure, so the dialog comes up once for each run
    // of failures. A successful Commit resets it.
    if (outbox.failure == WriteFailure::None || std::exchange(outbox.isFailureTold, true)) return;
    Services::GetFailures()->ShowCannotSaveDialog(outbox.failure == WriteFailure::TooMuch);
}

void Outbox::UseWriter(Writer newWriter) {
    writer = std::move(newWriter);
}

bool Outbox::IsJournaled(std::string_view command) {
    return std::ranges::find(Command::JOURNALED, command) != Command::JOURNALED.end();
}

// An array counts as a success, while a bare text, number or null does not. An "error" member
// means refusal whatever its value. {"status":"ok"} and {"status":3} pass, but {"status":"late"}
// does not, since only a text is compared.
bool Outbox::IsSuccess(const Json& answer) {
    if (!answer.is_object()) return answer.is_array();
    if (answer.contains("error")) return false;
    const auto status = answer.find("status");
    return status == answer.end() || !status->is_string() || status->get_ref<const std::string&>() == "ok";
}

// An unknown player gets a shared constant of zeros, so asking never adds a player. Otherwise the
// reference shows later changes too.
const OutboxAmounts& Outbox::Pending(const std::string& player) const {
    static constexpr OutboxAmounts NONE{};
    const auto found = players.find(player);
    return found == players.end() ? NONE : found->second.pending;
}

void Outbox::AddPending(const std::string& player, const OutboxAmounts& amounts) {
    // Adding nothing neither creates the player nor causes a write.
    if (IsZero(amounts)) return;
    OutboxAmounts& pending = players[player].pending;
    for (std::size_t i = 0; i < PENDING_COUNTERS; ++i) pending[i] = Add(pending[i], amounts[i]);
    isDirty = true;
}

void Outbox::AddPending(const std::string& player, PendingCounter counter, int amount) {
    OutboxAmounts amounts{};
    amounts.at(counter) = amount;
    AddPending(player, amounts);
}

// The amounts now exist only in the caller's hands. They must get into an entry's carries before
// the next Commit, or a snapshot would hold them in neither place.
OutboxAmounts Outbox::TakePending(const std::string& player) {
    const auto found = players.find(player);
    if (found == players.end() || IsZero(found->second.pending)) return {};
    isDirty = true;
    return std::exchange(found->second.pending, {});
}

std::vector<std::string> Outbox::PlayersWithPending() const {
    std::vector<std::string> owing;
    for (const auto& [player, state] : players) {
        if (!IsZero(state.pending)) owing.push_back(player);
    }
    return owing;
}

// Returns a copy, so a changed note has to be put back with SetNote.
std::optional<Json> Outbox::Note(const std::string& player, const std::string& key) const {
    const auto found = players.find(player);
    if (found == players.end()) return std::nullopt;
    const auto note = found->second.notes.find(key);
    if (note == found->second.notes.end()) return std::nullopt;
    return note->second;
}

void Outbox::SetNote(const std::string& player, const std::string& key, Json note) {
    players[player].notes[key] = std::move(note);
    isDirty = true;
}

void Outbox::EraseNote(const std::string& player, const std::string& key) {
    const auto found = players.find(player);
    if (found == players.end() || found->second.notes.erase(key) == 0) return;
    isDirty = true;
}

// Ids only grow and the next one is stored in the file, so the journal stays sorted and an id is
// not given out twice. The entry stays in memory when the write fails; the returned id does not
// tell, but IsOnDisk does.
std::int64_t Outbox::Journal(Entry entry, bool isWrittenAtOnce) {
    entry.id = nextId++;
    entry.sentAt = Clock::Current()->UtcSeconds();
    journal.push_back(std::move(entry));
    isDirty = true;
    if (isWrittenAtOnce) Commit();
    return journal.back().id;
}

// No write happens between the steps, so a snapshot holds either the entry or its result, never
// both. With 10 pending in a counter, a success whose settles has 3 leaves 13, and a refusal whose
// returns has 4 leaves 14. A second settlement of the same id finds no entry and adds nothing.
void Outbox::Settle(std::int64_t id, bool isSuccess) {
    const auto found = std::ranges::find(journal, id, &Entry::id);
    if (found == journal.end()) return;
    AddPending(found->player, isSuccess ? found->settles : found->returns);
    if (!isSuccess) {
        for (auto& [key, note] : players[found->player].notes) {
            const auto charges = note.is_object() ? note.find(CHARGES) : note.end();
            // When entry 12 is refused, a note with {"charges": {"12": ..., "15": ...}} keeps only
            // the part for 15.
            if (charges != note.end() && charges->is_object()) charges->erase(std::to_string(id));
        }
    }
    journal.erase(found);
    isDirty = true;
    if (!isSuccess) DropWaitingFor(id);
}

// Works through a list of ids instead of recursing. If 7 waits for 5 and 9 waits for 7, a refusal
// of 5 drops 7, whose id then drops 9. Nothing that they carry, settle or return becomes pending.
// Settle has already set the dirty flag.
void Outbox::DropWaitingFor(std::int64_t refused) {
    for (std::vector<std::int64_t> ids{refused}; !ids.empty();) {
        const std::int64_t id = ids.back();
        ids.pop_back();
        std::erase_if(journal, [&](const Entry& entry) {
            if (entry.after != id) return false;
            ids.push_back(entry.id);
            return true;
        });
    }
}

void Outbox::AddReturns(std::int64_t id, const OutboxAmounts& amounts) {
    const auto found = std::ranges::find(journal, id, &Entry::id);
    if (found == journal.end() || IsZero(amounts)) return;
    for (std::size_t i = 0; i < PENDING_COUNTERS; ++i) found->returns[i] = Add(found->returns[i], amounts[i]);
    isDirty = true;
}

// Neither settles nor returns is added, and entries that wait for this one stay in the journal.
void Outbox::Drop(std::int64_t id) {
    if (std::erase_if(journal, [id](const Entry& entry) { return entry.id == id; }) > 0) isDirty = true;
}

// Sets no dirty flag, because the mark is not part of the file.
void Outbox::MarkApplied(std::int64_t id) {
    const auto found = std::ranges::find(journal, id, &Entry::id);
    if (found != journal.end()) found->isApplied = true;
}

// Clamps after each addition, as the pending amounts do, and leaves the entries as they are.
OutboxAmounts Outbox::Unanswered(const std::string& player) const {
    OutboxAmounts carried{};
    for (const Entry& entry : journal) {
        if (entry.player != player || entry.isApplied) continue;
        for (std::size_t i = 0; i < PENDING_COUNTERS; ++i) carried[i] = Add(carried[i], entry.carries[i]);
    }
    return carried;
}

// Without a file there is nothing to write, and that counts as success. A failure leaves the dirty
// flag set, so a later call tries again with whatever has changed by then.
bool Outbox::Commit() {
    if (!isDirty || file.empty()) return true;
    const auto fail = [this](WriteFailure why, const std::string& reason) {
        // Logged only on the change from working to failing. A different reason later on replaces
        // the stored one without another line in the log.
        if (failure == WriteFailure::None) Log::Error("The outbox cannot be written: {}", reason);
        failure = why;
        return false;
    };
    // What the next start would drop stays out of the file, which keeps the last snapshot that it reads.
    if (journal.size() > LONGEST_JOURNAL) {
        return fail(WriteFailure::TooMuch, fmt::format("{} requests are unanswered", journal.size()));
    }
    const std::string text = ToJson().dump();
    if (text.size() > LARGEST_FILE) return fail(WriteFailure::TooMuch, fmt::format("it takes {} bytes", text.size()));
    try {
        writer ? writer(file, text) : Files::WriteAtomically(file, text);
    } catch (const std::exception& written) {
        return fail(WriteFailure::NoRoom, written.what());
    }
    if (failure != WriteFailure::None) Log::Info("The outbox is written again");
    isDirty = false;
    // Set only once the write has succeeded. If the next id is 8 at that point, IsOnDisk is true
    // for 7 and false for 8 until the following write.
    writtenNextId = nextId;
    failure = WriteFailure::None;
    isFailureTold = false;
    return true;
}

Json Outbox::ToJson() const {
    Json owing = Json::object();
    for (const auto& [player, state] : players) {
        // Settle or a look at a player's notes can leave a player with nothing owed and nothing
        // noted; such a player is not written.
        if (IsZero(state.pending) && state.notes.empty()) continue;
        Json notes = Json::object();
        for (const auto& [key, note] : state.notes) notes[key] = note;
        // The qualified name is needed because the member ToJson hides the free function.
        owing[player] = {{"pending", nestvale::ToJson(state.pending)}, {"notes", std::move(notes)}};
    }
    Json entries = Json::array();
    for (const Entry& entry : journal) {
        entries.push_back({{"id", entry.id},
                           {"player", entry.player},
                           {"command", entry.command},
                           {"method", entry.method},
                           {"address", entry.address},
                           {"body", entry.body},
                           {"carries", nestvale::ToJson(entry.carries)},
                           {"settles", nestvale::ToJson(entry.settles)},
                           {"returns", nestvale::ToJson(entry.returns)},
                           {"sent", entry.sentAt}});
        if (entry.after != 0) entries.back()["after"] = entry.after;
    }
    return {{"format", FORMAT}, {"next", nextId}, {"players", std::move(owing)}, {"journal", std::move(entries)}};
}

void Outbox::Read() {
    std::error_code absent;
    const std::uintmax_t size = std::filesystem::file_size(file, absent);
    // Without a size to read, the outbox starts empty and is not marked dirty, so no file appears
    // until something changes.
    if (absent) return;
    try {
        // Checked before the file is loaded, so an oversized one never gets into memory.
        if (size > LARGEST_FILE) throw std::runtime_error("it is too large");
        const Json json = JsonText::Parse<Json>(Files::Read(file));  // bounded: a note is copied, which recurses
        if (!json.is_object() || json.value("format", Json()) != FORMAT) throw std::runtime_error("unknown format");

        // Everything is read into locals and moved into the members only after the last check, so
        // an error halfway leaves nothing half loaded.
        std::map<std::string, PlayerState> readPlayers;
        for (const auto& [player, state] : json.at("players").items()) {
            if (player.empty() || !IsPlainText(player)) throw std::runtime_error("a player's id is malformed");
            PlayerState& read = readPlayers[player];
            read.pending = ReadAmounts(state.at("pending"));
            for (const auto& [key, note] : state.at("notes").items()) read.notes[key] = note;
        }
        std::vector<Entry> readJournal;
        const Json& entries = json.at("journal");
        if (!entries.is_array() || entries.size() > LONGEST_JOURNAL)
            throw std::runtime_error("the journal is malformed");
        std::int64_t largestId = 0;
        for (const Json& entry : entries) {
            readJournal.push_back(ReadEntry(entry));
            // Ids must rise strictly: 3, 5 is accepted, while 3, 3 and 5, 3 are refused. Lookups
            // by id therefore have at most one match.
            if (readJournal.back().id <= largestId) throw std::runtime_error("the journal is out of order");
            largestId = readJournal.back().id;
        }
        const std::int64_t next = ReadWhole(json, "next");
        // The next id must lie above all that are in use, or a new entry would share an id with an
        // old one. The upper bound leaves room to count on without overflow.
        if (next <= largestId || next >= std::numeric_limits<std::int64_t>::max() / 2) {
            throw std::runtime_error("the next id is out of range");
        }
        players = std::move(readPlayers);
        journal = std::move(readJournal);
        // All that was just read is on disk by definition, so IsOnDisk holds for each of these
        // entries from the start.
        nextId = writtenNextId = next;
    } catch (const std::exception& failure) {
        // What it held cannot be trusted in part: an amount taken from it could mint, and a request from it could be
        // anything. Nothing of it is used.
        Log::Warning("The outbox {} cannot be read, and is dropped: {}", file.string(), failure.what());
        players.clear();
        journal.clear();
        // Marked dirty so that the next Commit replaces the unreadable file with the now empty
        // outbox. Ids begin at 1 again.
        isDirty = true;
    }
}

}  // namespace nestvale
