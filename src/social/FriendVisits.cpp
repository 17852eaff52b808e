/*
 * Keeps one stamp per friend and compares it with the stamps of the current hour and the eleven
 * before it, so that a stamp never has to be parsed back into a time.
 */
#include "social/FriendVisits.h"

#include <chrono>

#include <fmt/format.h>

#include "data/PreferenceManager.h"
#include "engine/Clock.h"

namespace nestvale::FriendVisits {
namespace {

using namespace std::chrono;

// Whole hours count, not minutes: visits at 20:00 and at 20:59 both lapse at 08:00.
constexpr hours LONGEST_AGO{11};

std::string StampOf(hours ago) {
    const auto time = floor<hours>(local_time<milliseconds>(milliseconds(Clock::Current()->LocalMilliseconds()))) - ago;
    const local_days day = floor<days>(time);
    // The year is that of the shifted day. At 02:00 on 1 January, five hours ago gives "365-21"
    // after a common year.
    const local_days newYear{year_month_day(day).year() / January / 1};
    return fmt::format("{}-{}", (day - newYear).count() + 1, (time - day).count());
}

}  // namespace

void Note(const std::string& friendId) {
    if (!StillCounts(friendId)) PreferenceManager::getInstance().SetVisitedFriend(friendId, StampOf(hours(0)));
}

bool StillCounts(const std::string& friendId) {
    const std::string stamp = PreferenceManager::getInstance().GetVisitedFriend(friendId);
    if (stamp.empty()) return false;

    // Comparing stamps takes care of midnight and New Year.
    for (hours ago{0}; ago <= LONGEST_AGO; ++ago) {
        if (stamp == StampOf(ago)) return true;
    }
    PreferenceManager::getInstance().SetVisitedFriend(friendId, "");
    return false;
}

}  // namespace nestvale::FriendVisits
