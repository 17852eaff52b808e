#pragma once

#include <string>

#include "engine/Ref.h"

namespace nestvale {
class GameObject;
}

/// What the players of the club journeys do again and again.
namespace nestvale::test {

class GameDriver;

/// Fills in the form of the open club dialog, with the seventh flag, and presses Create.
void CreateClub(GameDriver& game, const std::string& name, bool isInviteOnly = false);
/// From the aviary to the page of the first club that a search for that name finds.
void FindClub(GameDriver& game, const std::string& name);
/// Finds the club, asks to join it, and closes the dialog.
void JoinClub(GameDriver& game, const std::string& name);
/// Lets the chat be polled once.
void WaitForPoll(GameDriver& game);
/// The row of that name which shows that text; throws when there is none.
Ref<GameObject> RowWith(GameDriver& game, const std::string& rowName, const std::string& text);

}  // namespace nestvale::test
