/*
 * Runs the life of clubs: searching, founding, editing, joining, leaving, and the inbox of
 * invitations. Handlers check the request here and leave the change of membership itself to
 * `JoinClub` and `LeaveClub`. A player's `clubId` of 0 stands for no club, and several checks rest
 * on that. An invitation sent by one player waits in the receiver's record, where `Join` looks for
 * it when a club is not open.
 */
#include <fmt/chrono.h>

#include "backend/Clubs.h"
#include "backend/commands/Membership.h"

namespace backend {
namespace {

constexpr int LAST_CLUB_TYPE = 3;
const std::string INVITATION = "invite_to_clan";

Json SearchClubs(const Call& call) {
    Json clubs = Json::array();
    for (const Id id : call.world.store.SearchClubs(call.params.Text("search_text"))) {
        // Tested before the next club is loaded, so no club is fetched beyond the list's length.
        if (std::ssize(clubs) == call.world.content.Rule("list_length")) break;
        clubs.push_back(ClubView(call.world, call.world.GetClub(id)));
    }
    return {{"clans", clubs}};
}

// Shared by founding and editing. The name is not among the settings, so editing a club leaves its
// name alone.
void ApplySettings(const Params& params, Club& club) {
    club.icon = params.Name("icon");
    club.description = params.Text("description");
    club.type = params.Whole("clan_type_id", Club::OPEN, LAST_CLUB_TYPE);
    club.requiredLevel = params.Whole("required_rating", 0);
}

/// The price comes with the next sync.
Json CreateClub(const Call& call) {
    Require(call.Caller().clubId == 0, "already_in_clan");
    Club& club = call.world.AddClub();
    club.name = call.params.Name("name");
    ApplySettings(call.params, club);
    // Joining comes before the view is built, so that the answer already shows the founder's club
    // with its owner.
    JoinClub(call.world, club, call.Caller(), Role::Owner);
    return {{"clan_data", ClubView(call.world, club)}};
}

Json EditClub(const Call& call) {
    const Membership membership(call);
    Require(membership.role == Role::Owner, "not_allowed");
    ApplySettings(call.params, membership.club);
    return Done();
}

Json Join(const Call& call) {
    World& world = call.world;
    Player& player = call.Caller();
    Club& club = world.GetClub(call.params.Whole("clan_id"));
    // A player who is already in this club skips the checks and gets the normal answer, so a
    // repeated request does no harm.
    if (player.clubId != club.id) {
        const bool isInvited = std::ranges::count(player.invitations, club.id, &Invitation::clubId) > 0;
        // Stands apart from the invitation check, so an invitation does not lift a ban.
        Require(!club.banned.contains(player.id), "banned_user");
        Require(club.type == Club::OPEN || isInvited, "not_invited");
        // Tested before the newcomer is added: with a maximum of 50, a club of 49 takes one more
        // and a club of 50 refuses.
        Require(std::ssize(club.members) < world.content.Setting("max_members_in_clan"), "full_clan");
        // Too low a level is answered with the level needed rather than refused, and the player
        // stays in the present club.
        if (world.content.LevelAt(player.experience) < club.requiredLevel) {
            return {{"status", "low_rating"}, {"required_rating", club.requiredLevel}};
        }

        // An invitation can be accepted from inside another club.
        if (player.clubId != 0) LeaveClub(world, player);
        // The old club is left only once the checks above have passed, so a failed one costs the
        // player nothing.
        JoinClub(world, club, player, Role::Member);
    }
    return {{"clan_member", MemberView(world, Own(club.members, player.id))}, {"clan", ClubView(world, club)}};
}

Json Leave(const Call& call) {
    // The lower bound of 1 matters: a player without a club has `clubId` 0, and a sent 0 would
    // otherwise match it.
    Require(call.Caller().clubId == call.params.Whole("clan_id", 1), "not_a_member");
    LeaveClub(call.world, call.Caller());
    return Done();
}

Json AddExperience(const Call& call) {
    // The lower bound of 0 keeps a member from reducing the club's experience.
    AddTo(Membership(call).club.experience, call.params.Whole("club_exp", 0));
    return Done();
}

/// The club is the sender's own, whatever "extra" says.
Json SendInvitation(const Call& call) {
    Require(call.params.Text("type") == INVITATION, "bad_type");
    const Player& sender = call.Caller();
    Player& receiver = call.world.GetPlayer(call.params.Whole("receiver_id"));
    Invite(call.world, call.world.GetClub(sender.clubId), sender.id, receiver);
    return Done();
}

Json GetInbox(const Call& call) {
    Json log = Json::array();
    for (const Invitation& invitation : call.Caller().invitations) {
        // Name and icon come from the invitation itself, so the club is not loaded and may be gone
        // by now. The sender is loaded, and the name shown is the current one.
        const Json club = {
            {"clan_id", invitation.clubId}, {"clan_name", invitation.clubName}, {"icon", invitation.clubIcon}};
        // The date is written in UTC: a `sentAt` of 0 becomes "1970-01-01 00:00:00".
        log.push_back({{"id", invitation.id},
                       {"type", INVITATION},
                       {"sender_id", invitation.senderId},
                       {"sender_name", call.world.GetPlayer(invitation.senderId).name},
                       {"date_created", fmt::format("{:%F %T}", fmt::gmtime(invitation.sentAt))},
                       {"extra", club}});
    }
    return {{"message_log", log}};
}

Json DeleteInvitation(const Call& call) {
    // An id that is not in the inbox erases nothing and is still answered as done, so a deletion
    // can be repeated.
    Erase(call.Caller().invitations, call.params.Whole("message_id"));
    return Done();
}

}  // namespace

// A player may have been kicked without knowing it yet, so all that needs a member refuses with a status.
Commands ClubCommands() {
    return {
        {"get_clan_list", SearchClubs, EVENTS},
        {"search_clan", SearchClubs, EVENTS},
        {"add_clan", CreateClub, CHANGES | STATUS},
        {"edit_clan", EditClub, CHANGES | STATUS},
        {"join_clan", Join, CHANGES | STATUS},
        {"leave_clan", Leave, CHANGES | STATUS},
        {"add_clan_exp", AddExperience, CHANGES | STATUS},
        {"send_inbox_message", SendInvitation, CHANGES | STATUS},
        {"get_messages_log", GetInbox, EVENTS | STATUS},
        {"delete_inbox_message", DeleteInvitation, CHANGES},
    };
}

}  // namespace backend
