#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/OutboxAmounts.h"
#include "util/Json.h"

namespace nestvale {

/// What the game owes the server and has not yet been told it has: one file in the data folder, written whole and
/// atomically, so that a kill at any moment leaves a consistent snapshot. It holds, per player, the pending amounts
/// (earned or spent here, and in no sync yet) and small notes kept beside them; and, for all players, the journal of
/// requests that move money or goods, each until its answer is read. Main thread only.
///
/// It is written at once when a journaled request is composed, before the request goes to the network, and otherwise
/// once at the end of a frame in which it changed. A readable answer settles its entry; a lost one leaves it, maybe
/// applied, for the next start to send again, byte for byte: the server applies an exact repeat once.
class Outbox {
public:
    /// How long the server takes an exact repeat of a changing command as one, and applies it no more: an older entry
    /// is not sent again. The server's window has the same value.
    static constexpr std::int64_t REPEAT_WINDOW_SECONDS = 30LL * 24 * 3600;
    /// The most that one counter may hold in the file; more marks the file as damaged.
    static constexpr int LARGEST_STORED_AMOUNT = 10'000'000;

    struct Entry {
        std::int64_t id = 0;
        std::string player;
        std::string command;
        std::string method;
        /// The signed address without the server's base, which changes with the local server's port.
        std::string address;
        std::string body;
        /// What a sync reports; they count as unanswered, never as pending, while the entry stays.
        OutboxAmounts carries{};
        /// Added to the player's pending amounts, in the step that removes the entry, when the answer is a success.
        OutboxAmounts settles{};
        /// Added to the player's pending amounts, in the step that removes the entry, when the answer is a refusal:
        /// what an earlier payment bought that the refused request was to deliver.
        OutboxAmounts returns{};
        /// In seconds since the epoch.
        std::int64_t sentAt = 0;

        // Kept in memory only, since the next start sends every entry again before the player's balances are shown.
        /// The newest of the player's changes that the game knew of when it composed the request; the server applies
        /// the request after it. 0 when none was known.
        std::int64_t knownChange = 0;
        /// Whether an answer's balances are known to hold what it carries, so that they no longer count as unanswered.
        bool isApplied = false;
    };

    /// An outbox that lives only in memory, for one that was never opened.
    Outbox() = default;
    /// Reads the file, or starts empty when there is none. A file that cannot be read, or holds values out of range, is
    /// dropped with a warning.
    explicit Outbox(std::filesystem::path file);

    /// The one that Open made, or else one in memory, with every settlement posted so far applied.
    static Outbox& Get();
    /// Settles an entry, from any thread: it takes effect before the outbox is next used, so before any handler of the
    /// answer can see it or write it, and also when the scene that sent the request is gone.
    static void PostSettle(std::int64_t id, bool isSuccess);
    static void Open(const std::filesystem::path& file);
    /// Writes what changed, and forgets it.
    static void Close();
    /// Writes the opened outbox if it changed.
    static void CommitCurrent();

    /// Whether a request of this command moves money or goods, so that it is journaled.
    static bool IsJournaled(std::string_view command);
    /// Whether a readable answer means that the command was applied: no "error", and a "status" of "ok" if any.
    static bool IsSuccess(const Json& answer);

    const OutboxAmounts& Pending(const std::string& player) const;
    /// Adds to the player's pending amounts, each kept within the range of an int.
    void AddPending(const std::string& player, const OutboxAmounts& amounts);
    void AddPending(const std::string& player, PendingCounter counter, int amount);
    /// Hands all of the player's pending amounts over, to be carried by a sync, and leaves none.
    OutboxAmounts TakePending(const std::string& player);
    std::vector<std::string> PlayersWithPending() const;

    /// A note of the player's, or none.
    std::optional<Json> Note(const std::string& player, const std::string& key) const;
    void SetNote(const std::string& player, const std::string& key, Json note);
    void EraseNote(const std::string& player, const std::string& key);

    /// Adds an entry, whose id and time are set here, and writes the outbox at once unless the caller writes it later,
    /// before the entry leaves. Returns the id.
    std::int64_t Journal(Entry entry, bool isWrittenAtOnce = true);
    /// Removes the entry of a readable answer; on a success its settle amounts, on a refusal its returns, become
    /// pending in the same step. An id that is no longer journaled is ignored.
    void Settle(std::int64_t id, bool isSuccess);
    /// Removes an entry without settling it, as for one too old to be sent again.
    void Drop(std::int64_t id);
    const std::vector<Entry>& Entries() const { return journal; }
    /// What the player's unanswered entries carry, but those that are known to be applied.
    OutboxAmounts Unanswered(const std::string& player) const;
    /// Notes that the newest balances hold what the entry carries; an id that is no longer journaled is ignored.
    void MarkApplied(std::int64_t id);

    /// Writes the file if anything changed since it was last written. A failure to write is logged, and tried again
    /// at the next commit.
    void Commit();
    bool IsDirty() const { return isDirty; }

private:
    struct PlayerState {
        OutboxAmounts pending{};
        std::map<std::string, Json> notes;
    };

    void Read();
    Json ToJson() const;

    std::filesystem::path file;
    std::map<std::string, PlayerState> players;
    std::vector<Entry> journal;
    std::int64_t nextId = 1;
    bool isDirty = false;
};

}  // namespace nestvale
