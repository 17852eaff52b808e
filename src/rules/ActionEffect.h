#pragma once

#include "rules/ActionManager.h"

namespace nestvale {

/// What one action is worth, and what else comes with it.
struct ActionEffect {
    /// An amount is pending when only a cage sync tells the server of it. The server pays the others by itself, for the
    /// command that goes with the action, so making one of those pending would pay it twice.
    enum Pending { NOTHING = 0, COINS = 1, FEATHERS = 2, EXP = 4 };

    int coins = 0;
    int feathers = 0;
    int exp = 0;
    int pending = NOTHING;
    /// The type of goal that counts it; 0 for none.
    int goalType = 0;
    bool startsSync = false;
    /// Its amounts travel in the journaled request that names its thing (the chest, the pearl, the goal, the bird), as
    /// that request's `carries`, and the server applies them there once per thing. None of them is pending.
    bool isCarried = false;

    /// Reads the profile and changes nothing. Throws for an object of the wrong kind.
    static ActionEffect Of(ActionManager::Actions action, const ActionObject& object);
};

}  // namespace nestvale
