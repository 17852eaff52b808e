#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// What the server stores. Whatever changes with time is kept as a moment, so nothing has to tick between commands.
// Each record compares whole, so that a test can tell whether storing and loading kept all of it.
namespace backend {

using Id = std::int64_t;
/// Unix seconds on the server's clock.
using Moment = std::int64_t;
using Seconds = std::int64_t;

/// The numbers are those of the two flag commands.
enum class Place { Cage = 0, Inventory = 1, WishList = 2 };
enum class Gender { Female = 0, Male = 1 };
enum class Stage { Egg, Teen, Adult };

struct Colour {
    std::string value;  ///< "0xRRGGBB"
    std::string baseName;

    bool operator==(const Colour&) const = default;
};

struct Look {
    int eggType = 1;
    std::vector<Colour> colours;

    bool operator==(const Look&) const = default;
};

/// What birds and items share. `kind` is the catalogue id; `cageId` is the last cage of a good that is in none.
struct Good {
    Id id = 0;
    Id kind = 0;
    Place place = Place::Cage;
    Id cageId = 0;
    /// When the request that last moved it to another cage, or into or out of the inventory or the wish list, was
    /// composed: one composed earlier leaves it where it is.
    Moment movedAt = 0;

    bool IsIn(Id cage) const { return place == Place::Cage && cageId == cage; }

    bool operator==(const Good&) const = default;
};

struct Bird : Good {
    std::string name;
    Gender gender = Gender::Female;
    Look look;
    Moment bornAt = 0;
    Moment hatchesAt = 0;
    Moment adultAt = 0;
    Moment breedsAt = 0;
    /// Both as they were at `caredAt`; they fall from then on. A fed bird has a high `hunger`.
    double hunger = 0;
    double happiness = 0;
    Moment caredAt = 0;
    /// When the sync that set `hunger` and `happiness` was composed: one composed earlier leaves them.
    Moment reportedAt = 0;

    Stage StageAt(Moment now) const {
        return now < hatchesAt ? Stage::Egg : now < adultAt ? Stage::Teen : Stage::Adult;
    }

    bool operator==(const Bird&) const = default;
};

struct Item : Good {
    std::string position;
    double food = 0;
    /// When the requests that set `position` and `food` were composed: one composed earlier leaves it.
    Moment placedAt = 0;
    Moment filledAt = 0;
    Moment producesAt = 0;
    Moment expiresAt = 0;

    bool operator==(const Item&) const = default;
};

struct Cage {
    Id id = 0;
    std::string name;
    Id theme = 0;
    Moment dirtyAt = 0;

    bool operator==(const Cage&) const = default;
};

struct Gift {
    Id id = 0;
    std::string type;  ///< "bird", "item", "coin" or "feather"
    Id good = 0;       ///< A catalogue id, or the amount.
    Id senderId = 0;
    std::string message;
    Moment ripensAt = 0;
    Moment expiresAt = 0;

    bool operator==(const Gift&) const = default;
};

struct Offer {
    Id id = 0;
    Id kind = 0;
    Moment endsAt = 0;
    bool taken = false;
    /// Once taken, the bundle's bird and theme that the player may still have for free, each once.
    bool isBirdDue = false;
    bool isThemeDue = false;

    bool operator==(const Offer&) const = default;
};

struct Invitation {
    Id id = 0;
    Id senderId = 0;
    Id clubId = 0;
    std::string clubName;
    std::string clubIcon;
    Moment sentAt = 0;

    bool operator==(const Invitation&) const = default;
};

/// One entry of the breed log: the three birds as they were on the day.
struct Breeding {
    Bird child;
    Bird mother;
    Bird father;
    Id elixir = 0;

    bool operator==(const Breeding&) const = default;
};

struct Player {
    Id id = 0;
    std::string name;
    bool isComputer = false;
    std::int64_t coins = 0;
    std::int64_t feathers = 0;
    std::int64_t experience = 0;
    Moment lastOnline = 0;
    int reviewState = 0;

    /// Never empty; the first cage leads.
    std::vector<Cage> cages;
    std::vector<Bird> birds;
    std::vector<Item> items;
    std::set<Id> themes;
    /// By the chest's owner: when this player finds it full again. A chest that is not listed is full.
    std::map<Id, Moment> chestsFullAt;

    std::set<Id> claimedGoals;
    std::set<Id> rewardedAds;
    std::map<std::string, Id> unlockedGoods;
    std::vector<Offer> offers;
    Moment wishesEndAt = 0;
    Id specialBreedSpecies = 0;
    Moment specialBreedEndsAt = 0;
    /// Newest first.
    std::vector<Breeding> breedLog;

    std::set<Id> friends;
    /// The id that the gift box takes when the player first gets one. Gifts that arrive before the box are listed
    /// under it, so that a box bought later finds them without another start of the game.
    Id giftBoxId = 0;
    std::vector<Gift> gifts;
    std::vector<Invitation> invitations;
    Id clubId = 0;

    bool operator==(const Player&) const = default;
};

enum class Role { Member, CoOwner, Owner };

struct Member {
    Id id = 0;
    Role role = Role::Member;

    bool operator==(const Member&) const = default;
};

struct Club {
    static constexpr int OPEN = 1;

    Id id = 0;
    std::string name;
    std::string description;
    std::string icon;
    int type = OPEN;
    int requiredLevel = 0;
    std::int64_t experience = 0;
    /// In the order of joining.
    std::vector<Member> members;
    std::set<Id> banned;
    /// Who was kicked or banned, and the time of the message that says so: the last one that they may read.
    std::map<Id, Moment> expelledAt;

    bool operator==(const Club&) const = default;
};

}  // namespace backend
