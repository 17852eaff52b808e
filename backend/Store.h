#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/Records.h"

namespace SQLite {
class Database;
}

namespace backend {

/// The database. Players and clubs are rows that hold one JSON document each; what is looked up from outside a record
/// (names, logins, the owner of an id, chat, applied requests) has a column or a table of its own. Not thread-safe.
class Store {
public:
    explicit Store(const std::filesystem::path& file);
    ~Store();

    /// Runs `work` as one transaction: on disk when this returns, undone when `work` throws.
    void Transact(const std::function<void()>& work);

    /// Players, clubs, cages, birds, items and the rest share one sequence of ids.
    Id NewId(Id owner = 0);
    /// The player whom the id was made for; 0 for an unknown id.
    Id OwnerOf(Id id);

    std::optional<Player> LoadPlayer(Id id);
    void Save(const Player& player);
    bool HasPlayers();
    std::vector<Id> HumanPlayers();
    /// Names are compared without regard to the case of Latin letters.
    std::optional<Id> PlayerNamed(const std::string& name);
    /// Those whose name holds `text`, oldest first. So for clubs.
    std::vector<Id> SearchPlayers(const std::string& text);

    std::optional<Club> LoadClub(Id id);
    void Save(const Club& club);
    void DeleteClub(Id id);
    std::vector<Id> SearchClubs(const std::string& text);

    /// A login is a device or an account of a sign-in platform; it leads to one player.
    std::optional<Id> PlayerOfLogin(const std::string& kind, const std::string& login);
    void BindLogin(const std::string& kind, const std::string& login, Id player);

    Moment LatestMessageTime(Id club);
    /// Also forgets all but the club's `keep` newest messages.
    void AddMessage(Id club, Moment time, const std::string& message, int keep);
    /// Those after `after` and up to `until`, newest first.
    std::vector<std::string> Messages(Id club, Moment after, Moment until);

    /// How long what a changing command did is kept: that it was applied for `applied` seconds, and its whole answer
    /// for `answered`.
    struct RequestsKept {
        Seconds applied = 0;
        Seconds answered = 0;
    };
    /// A request that was applied: the little that settles it, kept as long as that it was applied, and its whole
    /// answer while that is kept.
    struct Applied {
        std::string settled;
        std::optional<std::string> answer;
    };

    /// None unless the request, by its digest, was applied within what is kept.
    std::optional<Applied> FindApplied(const std::string& request, Moment now, const RequestsKept& kept);
    /// Also forgets a few of what is no longer to be kept.
    void AddApplied(const std::string& request, Id player, const Applied& applied, Moment now,
                    const RequestsKept& kept);

    void AddMail(Id player, Moment time, const std::string& mail);

    /// A player's changing commands in the order in which they were applied, for a client to order the answers that it
    /// gets. `requests` are the numbers of the newest of them, newest first: the first is that of change `newest`.
    struct Changes {
        std::int64_t newest = 0;
        std::vector<std::int64_t> requests;
    };

    /// Numbers the next change of the player, made by the request of that number, and keeps the newest `kept`.
    void AddChange(Id player, std::int64_t request, int kept);
    /// Counts a change of the player's on the day, and says how many the player has made on it, this one too. Only the
    /// day of the player's latest change is kept.
    std::int64_t CountChange(Id player, std::int64_t day);
    /// The newest change and the requests of the `listed` newest.
    Changes RecentChanges(Id player, int listed);

private:
    std::unique_ptr<SQLite::Database> database;
};

}  // namespace backend
