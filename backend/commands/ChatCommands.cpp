#include <array>

#include "backend/Clubs.h"
#include "backend/Text.h"
#include "backend/commands/Membership.h"

namespace backend {
namespace {

constexpr Moment FOREVER = std::numeric_limits<Moment>::max();

/// What one member may do to another of a lower role.
struct Action {
    std::string_view roleWord;
    const char* messageType;
    Role needs;
    /// None takes the member out of the club.
    std::optional<Role> newRole;
    bool bans = false;
};

constexpr std::array ACTIONS = {
    Action{"co-owner", "promote", Role::CoOwner, Role::CoOwner},
    Action{"member", "demote", Role::Owner, Role::Member},
    Action{"kick", "kick", Role::CoOwner, std::nullopt},
    Action{"ban", "ban", Role::Owner, std::nullopt, true},
};

Json MessagesSince(const Call& call, const Club& club, const std::string& cursorKey, Moment until = FOREVER) {
    const std::string cursor = call.params.Text(cursorKey);
    const auto after = ParseWhole(cursor.substr(0, cursor.find('.')));
    Require(after.has_value(), "bad_" + cursorKey);

    Json messages = Json::array();
    for (const auto& message : call.world.store.Messages(club.id, *after, until)) {
        messages.push_back(Json::parse(message));
    }
    return {{"messages", messages}};
}

Json PullMessages(const Call& call) {
    const Club& club = call.world.GetClub(call.params.Whole("clan_id"));
    // The message that expels a player is how that player's game learns of it.
    const auto expelled = club.expelledAt.find(call.Caller().id);
    if (expelled != club.expelledAt.end()) return MessagesSince(call, club, "timestamp", expelled->second);
    return MessagesSince(call, Membership(call).club, "timestamp");
}

Json SendMessage(const Call& call) {
    const Club& club = Membership(call).club;
    const std::string type = call.params.Text("message_type");
    // The other types change membership in every reader's game, so only the server writes them.
    Require(type == "message" || type == "sticker" || type == "add_club_exp", "bad_message_type");

    // The text was encoded twice and is kept encoded once, as its readers expect it.
    Json fields = {{"message", call.params.Text("message")}};
    if (call.params.Has("extra")) fields["extra_object"] = call.params.Object("extra");
    Post(call.world, club, call.Caller(), type, fields);
    return MessagesSince(call, club, "last_timestamp");
}

Json SetRole(const Call& call) {
    const auto [club, role] = Membership(call);
    const auto* action = std::ranges::find(ACTIONS, call.params.Text("role"), &Action::roleWord);
    Require(action != ACTIONS.end(), "bad_role");
    Member* member = Find(club.members, call.params.Whole("choosen_user_id"));
    Require(member != nullptr, "not_a_member");
    Require(role >= action->needs && role > member->role, "not_allowed");

    Player& target = call.world.GetPlayer(member->id);
    const Moment time = Post(call.world, club, call.Caller(), action->messageType,
                             {{"target_user_id", target.id}, {"target_name", UrlEncode(target.name)}});
    if (action->newRole) {
        member->role = *action->newRole;
    } else {
        Erase(club.members, target.id);
        target.clubId = 0;
        club.expelledAt[target.id] = time;
        if (action->bans) club.banned.insert(target.id);
    }
    return MessagesSince(call, club, "last_timestamp");
}

}  // namespace

Commands ChatCommands() {
    return {
        {"pull_message", PullMessages, STATUS},
        {"send_message", SendMessage, CHANGES | STATUS},
        {"set_role_in_clan", SetRole, CHANGES | STATUS},
    };
}

}  // namespace backend
