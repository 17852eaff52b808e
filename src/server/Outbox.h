#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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
    /// How long the server takes an exact repeat of a changing command as one, and applies it no more: an entry as old
    /// is not sent again. The server's window has the same value.
    static constexpr std::int64_t REPEAT_WINDOW_SECONDS = 30LL * 24 * 3600;
    /// More than any game leaves unanswered: a file beyond either is not this game's, and it never writes one.
    static constexpr std::size_t LONGEST_JOURNAL = 1000;
    static constexpr std::uintmax_t LARGEST_FILE = 8 << 20;

    /// Why the last write did not put the outbox on disk.
    enum class WriteFailure {
        None,
        /// The data folder took no new file, as when the disk is full.
        NoRoom,
        /// The journal or the file would pass what a next start reads.
        TooMuch,
    };
    /// Writes the whole file, or throws. Tests put in one that fails as a full disk does.
    using Writer = std::function<void(const std::filesystem::path&, std::string_view)>;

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
        /// what an earlier payment bought that the refused request was to deliver; or, for a sync, less a refund that
        /// was given for a charge that it carries, which the refusal did not take.
        OutboxAmounts returns{};
        /// The earlier entry whose success this one waits for, or 0: a refusal of that one, live or at the next start,
        /// drops this one unsent, with all that it carries.
        std::int64_t after = 0;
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
    /// At the end of a step: writes the opened outbox if it changed, and tells the player when it could not be written.
    /// After a failure only Commit writes again, as the player's Retry does, so a full disk is not tried every frame.
    static void CommitCurrent();
    /// How every outbox writes its file from now on; none for Files::WriteAtomically.
    static void UseWriter(Writer writer);

    /// Whether a request of this command moves money or goods, so that it is journaled.
    static bool IsJournaled(std::string_view command);
    /// Whether a readable answer means that the command was applied: no "error", and a "status" of "ok" if any.
    static bool IsSuccess(const Json& answer);

    const OutboxAmounts& Pending(const std::string& player) const;
    /// Adds to the player's pending amounts, each kept within the range of an int, which is also what the file may hold
    /// and a next start reads: the server's balances keep to it too.
    void AddPending(const std::string& player, const OutboxAmounts& amounts);
    void AddPending(const std::string& player, PendingCounter counter, int amount);
    /// Hands all of the player's pending amounts over, to be carried by a sync, and leaves none.
    OutboxAmounts TakePending(const std::string& player);
    std::vector<std::string> PlayersWithPending() const;

    /// A note's member of this name maps ids of journal entries to parts of what the note returns, each a charge that
    /// the entry carries: a refusal of the entry took none of it, so Settle drops that part in the same step.
    static constexpr char CHARGES[] = "charges";

    /// A note of the player's, or none.
    std::optional<Json> Note(const std::string& player, const std::string& key) const;
    void SetNote(const std::string& player, const std::string& key, Json note);
    void EraseNote(const std::string& player, const std::string& key);

    /// Adds an entry, whose id and time are set here, and writes the outbox at once unless the caller writes it later,
    /// before the entry leaves. Returns the id.
    std::int64_t Journal(Entry entry, bool isWrittenAtOnce = true);
    /// Removes the entry of a readable answer; on a success its settle amounts, on a refusal its returns, become
    /// pending in the same step, and a refusal drops the entries that wait for its success. An id that is no longer
    /// journaled is ignored.
    void Settle(std::int64_t id, bool isSuccess);
    /// Adds to what a refusal of the entry returns; an id that is no longer journaled is ignored.
    void AddReturns(std::int64_t id, const OutboxAmounts& amounts);
    /// The id that the next entry gets.
    std::int64_t NextId() const { return nextId; }
    /// Removes an entry without settling it, as for one too old to be sent again.
    void Drop(std::int64_t id);
    const std::vector<Entry>& Entries() const { return journal; }
    /// What the player's unanswered entries carry, but those that are known to be applied.
    OutboxAmounts Unanswered(const std::string& player) const;
    /// Notes that the newest balances hold what the entry carries; an id that is no longer journaled is ignored.
    void MarkApplied(std::int64_t id);

    /// Writes the file if anything changed since it was last written, and says whether all is on disk. A failure is
    /// logged once, until a write succeeds, and leaves the file as it was: what it holds is still a whole snapshot.
    /// Nor is an outbox written that holds more than a next start reads (LONGEST_JOURNAL, LARGEST_FILE).
    bool Commit();
    bool IsDirty() const { return isDirty; }
    WriteFailure LastFailure() const { return failure; }
    /// Whether the entry is in the file, so that its request may leave. An outbox without a file holds all.
    bool IsOnDisk(std::int64_t id) const { return file.empty() || id < writtenNextId; }

private:
    struct PlayerState {
        OutboxAmounts pending{};
        std::map<std::string, Json> notes;
    };

    void Read();
    Json ToJson() const;
    /// Those that wait for the success of a refused entry, and those that wait for them.
    void DropWaitingFor(std::int64_t refused);

    std::filesystem::path file;
    std::map<std::string, PlayerState> players;
    std::vector<Entry> journal;
    std::int64_t nextId = 1;
    /// The next id when the file was last written or read: every entry below it is in the file.
    std::int64_t writtenNextId = 1;
    bool isDirty = false;
    WriteFailure failure = WriteFailure::None;
    /// Whether the player has been told of the failure since it began.
    bool isFailureTold = false;
};

}  // namespace nestvale
