#pragma once

#include <string>

#include "engine/ui/Fwd.h"

/// What several of the club's screens show or do alike.
namespace nestvale {

struct ClanData;

/// Without an icon the sprite stays as it is.
void ShowFlag(ui::Sprite& sprite, const std::string& icon);

/// A name that a player chose, underlined, for a label that reads markup.
std::string LinkText(const std::string& name);

/// "3/25"
std::string MemberCountText(const ClanData& club);

/// "+5%"
std::string BoostText(int percent);

/// Goes to the aviary of a player of whom only the id and the name are known.
void VisitPlayer(const std::string& userId, const std::string& name);

}  // namespace nestvale
