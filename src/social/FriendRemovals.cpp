/*
 * Counts friend removals in the stored preferences and, at the limit, stores the server time as
 * the start of a wait. Count records a removal without checking the limit, so MayRemove has to be
 * asked first; that is also where a finished wait is cleared.
 */
#include "social/FriendRemovals.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/PreferenceManager.h"

namespace nestvale::FriendRemovals {

bool MayRemove() {
    PreferenceManager& stored = PreferenceManager::getInstance();
    if (stored.GetRemovedFriendsCount() < DataManager::Config().removeFriendLimit) return true;

    const std::int64_t start = stored.GetLastRemovedTime();
    // The delay has to be exceeded: with a start of 1000 and a delay of 3600, removals resume at
    // 4601.
    if (start == 0 || DataManager::User().serverTime - start <= DataManager::Config().removeFriendDelay) return false;
    stored.SetRemovedFriendsCount(0);
    stored.SetLastRemovedTime(0);
    return true;
}

void Count() {
    PreferenceManager& stored = PreferenceManager::getInstance();
    const int count = stored.GetRemovedFriendsCount() + 1;
    stored.SetRemovedFriendsCount(count);
    // Equality keeps a removal beyond the limit from starting the wait anew.
    if (count == DataManager::Config().removeFriendLimit) stored.SetLastRemovedTime(DataManager::User().serverTime);
}

std::int64_t GetSecondsToWait() {
    const std::int64_t start = PreferenceManager::getInstance().GetLastRemovedTime();
    if (start == 0) return 0;
    return std::max<std::int64_t>(0, start + DataManager::Config().removeFriendDelay - DataManager::User().serverTime);
}

}  // namespace nestvale::FriendRemovals
