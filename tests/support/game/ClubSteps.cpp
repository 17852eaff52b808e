/*
 * Plays the club screens with GameDriver's taps and typing; a tap returns only once the network is
 * quiet, so the steps follow each other without waits of their own.
 */
#include "support/game/ClubSteps.h"

#include <algorithm>
#include <stdexcept>

#include "data/ConfigData.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "support/game/GameDriver.h"

namespace nestvale::test {

void CreateClub(GameDriver& game, const std::string& name, bool isInviteOnly) {
    game.Tap("Create Tab");
    game.Type("Form/Name Text", name);
    game.Type("Form/Description Text", "Seeds, songs & 100% sunshine");
    game.Type("Form/Level Text", "4");
    game.Tap("Form/Browse");
    game.Tap("Flags/flag-7");
    game.Tap(isInviteOnly ? "Form/Invite Only" : "Form/Anyone");
    game.Tap("Form/Create");
}

void FindClub(GameDriver& game, const std::string& name) {
    game.Tap("Club Button");
    game.Tap("Search Tab");
    game.Type("Search Panel/Search Text", name);
    game.Tap("Search Panel/Search Button");
    game.Tap("Search List/Club Row");
}

void JoinClub(GameDriver& game, const std::string& name) {
    FindClub(game, name);
    game.Tap("Club Page/Join");
    game.Tap("Alert Dialog/Ok");
    game.Tap("Clan Dialog/Close");
}

void WaitForPoll(GameDriver& game) {
    // The extra tenth of a second carries the clock past the polling interval, so the poll has
    // begun before Settle waits for its answer.
    game.Wait(static_cast<float>(DataManager::Config().pullingSeconds) + 0.1f);
    game.Settle();
}

Ref<GameObject> RowWith(GameDriver& game, const std::string& rowName, const std::string& text) {
    // The rows are taken once, so they must be on screen already. The text has to equal a whole
    // label, and the first such row wins.
    for (const Ref<GameObject>& row : Target(rowName).FindVisible()) {
        if (std::ranges::count(game.Texts(row), text) > 0) return row;
    }
    throw std::runtime_error("No " + rowName + " shows " + text);
}

}  // namespace nestvale::test
