#pragma once

#include <string>

#include "backend/World.h"

// Club membership and chat, and their wire forms.
namespace backend {

/// Also tells the club's chat. The player must be in no club.
void JoinClub(World& world, Club& club, Player& player, Role role);
/// The longest-standing member of the highest role succeeds an owner, and a club ends with its last member.
void LeaveClub(World& world, Player& player);
void Invite(World& world, const Club& club, Id sender, Player& receiver);

/// Posts a member's message, with `fields` beside the usual ones, and returns its time, which no other has.
Moment Post(World& world, const Club& club, const Player& sender, const std::string& type,
            Json fields = Json::object());

Json ClubView(World& world, const Club& club);
Json MemberView(World& world, const Member& member);

}  // namespace backend
