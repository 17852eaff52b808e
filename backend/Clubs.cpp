/*
 * Keeps club membership, invitations and chat, and builds the JSON views of clubs and members.
 * Membership is held twice, in the player's clubId and in the club's members, and joining and
 * leaving change both. Both also announce themselves through Post, which reads the sender's role
 * from the members, so the sender must be listed at that moment.
 */
#include "backend/Clubs.h"

#include "backend/Text.h"

namespace backend {
namespace {

const char* RoleWord(Role role) {
    return role == Role::Owner ? "owner" : role == Role::CoOwner ? "co-owner" : "member";
}

}  // namespace

void JoinClub(World& world, Club& club, Player& player, Role role) {
    player.clubId = club.id;
    club.expelledAt.erase(player.id);
    // Appending keeps the members in order of joining, on which the succession in LeaveClub rests.
    const Member& member = club.members.emplace_back(Member{player.id, role});
    Post(world, club, player, "join", {{"extra_object", MemberView(world, member)}});
}

void LeaveClub(World& world, Player& player) {
    Club& club = world.GetClub(std::exchange(player.clubId, 0));
    Post(world, club, player, "leave");
    // Comes after the post, which still needs the leaver's entry.
    Erase(club.members, player.id);
    if (club.members.empty()) {
        world.DeleteClub(club.id);
    } else {
        // The first of equals wins, so the earlier of two co-owners takes over; a remaining owner
        // is picked again and nothing changes.
        std::ranges::max_element(club.members, {}, &Member::role)->role = Role::Owner;
    }
}

void Invite(World& world, const Club& club, Id sender, Player& receiver) {
    // A newer invitation replaces the same club's earlier one, so repeats do not pile up.
    std::erase_if(receiver.invitations, [&club](const Invitation& earlier) { return earlier.clubId == club.id; });
    receiver.invitations.push_back({world.store.NewId(receiver.id), sender, club.id, club.name, club.icon, world.now});
}

Moment Post(World& world, const Club& club, const Player& sender, const std::string& type, Json fields) {
    // A reader skips a message whose time equals its cursor, so a burst runs a little ahead of the clock.
    const Moment time = std::max(world.now, world.store.LatestMessageTime(club.id) + 1);
    // These overwrite equal keys among the caller's fields. With the clock at 500 and the latest
    // message at 502, the time is 503.
    fields.update({{"timestamp", std::to_string(time)},
                   {"message_id", std::to_string(time)},
                   {"type", type},
                   {"sender_user_id", sender.id},
                   {"sender_name", UrlEncode(sender.name)},
                   {"role", RoleWord(Own(club.members, sender.id).role)}});
    world.store.AddMessage(club.id, time, fields.dump(), static_cast<int>(world.content.Rule("chat_length")));
    return time;
}

Json ClubView(World& world, const Club& club) {
    Json members = Json::array();
    for (const Member& member : club.members) members.push_back(MemberView(world, member));
    // Needs at least one member, since owner_id is the maximum of a range that must not be empty.
    return {{"id", club.id},
            {"name", UrlEncode(club.name)},
            {"description", UrlEncode(club.description)},
            {"icon", club.icon},
            {"owner_id", std::ranges::max(club.members, {}, &Member::role).id},
            {"clan_type_id", club.type},
            {"required_rating", club.requiredLevel},
            {"level", world.content.ClubLevelAt(club.experience)},
            {"exp", club.experience},
            {"members", members},
            {"banned_users", club.banned}};
}

Json MemberView(World& world, const Member& member) {
    const Player& player = world.GetPlayer(member.id);
    const int level = world.content.LevelAt(player.experience);
    return {{"user_id", player.id},
            {"name", player.name},
            {"role", RoleWord(member.role)},
            {"level", level},
            {"rating", level}};
}

}  // namespace backend
