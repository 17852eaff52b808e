#pragma once

#include "backend/commands/Command.h"

namespace backend {

/// The club that a request's "clan_id" names, and the caller's stored role in it. Refused for anyone but a member.
struct Membership {
    explicit Membership(const Call& call) : club(call.world.GetClub(call.params.Whole("clan_id"))) {
        const Member* member = Find(club.members, call.Caller().id);
        Require(member != nullptr, "not_a_member");
        role = member->role;
    }

    Club& club;
    Role role;
};

}  // namespace backend
