#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>

/// Owns every thread of the network code, so that they can outlive the client that started them and still be ended at
/// once when the game quits. Safe on any thread, except where noted.
namespace nestvale::NetworkThreads {

/// Runs `work` on a thread of its own. A failure that leaves it is logged.
void Start(std::function<void(std::stop_token)> work);

/// Stops all threads and waits for them, which takes a few milliseconds. What was queued or in flight is abandoned
/// without a handler or a dialog. Main thread only.
void StopAll();

/// Held by a request or a transfer from the moment it is queued until its outcome has been handed on.
using Activity = std::shared_ptr<void>;
Activity BeginActivity();
/// How many have begun since the program started.
std::uint64_t CountActivities();
/// How many are held now.
int CountOpenActivities();

/// Waits, in real time, until no Activity is left, those of dropped clients included. False when `limit` ran out first.
bool WaitUntilIdle(std::chrono::milliseconds limit);

}  // namespace nestvale::NetworkThreads
